<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Takes a Quizzano test: asks the candidate&apos;s name, shows the questions one at a time
and the results at the end. Without a test it shows its file dialog.</source>
        <translation>Fait passer un test Quizzano&#xa0;: demande le nom du candidat, affiche les questions une à une
puis les résultats. Sans test, le programme affiche sa boîte de dialogue de fichiers.</translation>
    </message>
    <message>
        <source>A relative path is taken from the program&apos;s folder, or, started as quizzano-exam, from the folder
it is typed in. A relative --results FILE is taken from the folder the exam is started in.
Without --results the exam records into TEST.tst.results.csv when that file lies
beside the test (quizzano results init TEST.tst makes it).</source>
        <translation>Un chemin relatif part du dossier du programme ou, lancé sous le nom quizzano-exam, du dossier
où il est saisi. Un --results FILE relatif part du dossier où l&apos;examen est lancé.
Sans --results, l&apos;examen enregistre dans TEST.tst.results.csv quand ce fichier se trouve
à côté du test (quizzano results init TEST.tst le crée).</translation>
    </message>
    <message>
        <source>records every finished attempt in FILE (CSV)</source>
        <translation>enregistre chaque tentative terminée dans FILE (CSV)</translation>
    </message>
    <message>
        <source>Writes and edits Quizzano tests. A test named here is opened once its password is given.</source>
        <translation>Écrit et modifie des tests Quizzano. Un test nommé ici s&apos;ouvre une fois son mot de passe donné.</translation>
    </message>
    <message>
        <source>A relative path is taken from the program&apos;s folder, or, started as quizzano-composer, from the folder
it is typed in.</source>
        <translation>Un chemin relatif part du dossier du programme ou, lancé sous le nom quizzano-composer, du dossier
où il est saisi.</translation>
    </message>
    <message>
        <source>shows this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>shows the version</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1: option inconnue «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; takes no value</source>
        <translation>%1: «&#xa0;%2&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; needs %3</source>
        <translation>%1: «&#xa0;%2&#xa0;» attend %3</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Utilisation&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>what follows is the test file, even when it begins with &quot;-&quot;</source>
        <translation>ce qui suit est le fichier de test, même s&apos;il commence par «&#xa0;-&#xa0;»</translation>
    </message>
</context>
</TS>
