<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Takes a Quizzano test: asks the candidate&apos;s name, shows the questions one at a time
and the results at the end. Without a test it shows its file dialog.</source>
        <translation>Nimmt einen Quizzano-Test ab: fragt nach dem Namen des Prüflings, zeigt die Fragen einzeln
und am Ende die Ergebnisse. Ohne Test zeigt das Programm seinen Dateidialog.</translation>
    </message>
    <message>
        <source>A relative path is taken from the program&apos;s folder, or, started as quizzano-exam, from the folder
it is typed in. A relative --results FILE is taken from the folder the exam is started in.
Without --results the exam records into TEST.tst.results.csv when that file lies
beside the test (quizzano results init TEST.tst makes it).</source>
        <translation>Ein relativer Pfad gilt ab dem Ordner des Programms, oder, als quizzano-exam gestartet, ab dem
Ordner, in dem er eingegeben wird. Eine relative Angabe --results FILE gilt ab dem Ordner, in
dem die Prüfung gestartet wird. Ohne --results schreibt die Prüfung in TEST.tst.results.csv,
wenn diese Datei neben dem Test liegt (quizzano results init TEST.tst legt sie an).</translation>
    </message>
    <message>
        <source>records every finished attempt in FILE (CSV)</source>
        <translation>hält jeden beendeten Versuch in FILE fest (CSV)</translation>
    </message>
    <message>
        <source>Writes and edits Quizzano tests. A test named here is opened once its password is given.</source>
        <translation>Schreibt und bearbeitet Quizzano-Tests. Ein hier genannter Test öffnet sich nach Eingabe seines Passworts.</translation>
    </message>
    <message>
        <source>A relative path is taken from the program&apos;s folder, or, started as quizzano-composer, from the folder
it is typed in.</source>
        <translation>Ein relativer Pfad gilt ab dem Ordner des Programms, oder, als quizzano-composer gestartet, ab
dem Ordner, in dem er eingegeben wird.</translation>
    </message>
    <message>
        <source>shows this text</source>
        <translation>zeigt diesen Text</translation>
    </message>
    <message>
        <source>shows the version</source>
        <translation>zeigt die Version</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; takes no value</source>
        <translation>%1: „%2“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; needs %3</source>
        <translation>%1: „%2“ braucht %3</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>what follows is the test file, even when it begins with &quot;-&quot;</source>
        <translation>was folgt, ist die Testdatei, auch wenn es mit „-“ beginnt</translation>
    </message>
</context>
</TS>
