<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PrintCommand</name>
    <message>
        <source>Usage: quizzano print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
Writes the question sheet of a test as a PDF file: the title, the notes, every
question with its answers lettered as the exam shows them and a box beside each
to mark, and a line for the candidate&apos;s name and the date. It shows no points
and never the password.

Options:
  --key                   writes the answer key instead: each answer&apos;s points,
                          the answers worth more than 0 marked, each question&apos;s
                          and the test&apos;s greatest possible points
  --page-size A4|Letter   the paper (default: the locale&apos;s, here %1)
  -h, --help              shows this text

Exit status: 0 done; 1 a test file that cannot be used, or a PDF that cannot
be written; 2 wrong usage. Nothing is written when the command refuses.
</source>
        <translation>Utilisation&#xa0;: quizzano print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
Écrit la feuille de questions d&apos;un test dans un fichier PDF&#xa0;: le titre, les
remarques, chaque question avec ses réponses repérées par les lettres de QuizzanE
et une case à cocher à côté de chacune, et une ligne pour le nom du candidat et
la date. Elle ne montre aucun point, et jamais le mot de passe.

Options&#xa0;:
  --key                   écrit le corrigé à la place&#xa0;: les points de chaque
                          réponse, les réponses valant plus de 0 marquées, le
                          total maximal de chaque question et du test
  --page-size A4|Letter   le format du papier (par défaut&#xa0;: celui des paramètres
                          régionaux, ici %1)
  -h, --help              affiche ce texte

Code de sortie&#xa0;: 0 terminé&#xa0;; 1 un fichier de test inutilisable, ou un PDF qui ne
peut pas être écrit&#xa0;; 2 mauvaise utilisation. Rien n&apos;est écrit quand la commande
refuse.
</translation>
    </message>
    <message>
        <source>%1: &quot;print&quot; takes two arguments, usage: %1 print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]</source>
        <translation>%1: «&#xa0;print&#xa0;» prend deux arguments, utilisation&#xa0;: %1 print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]</translation>
    </message>
    <message>
        <source>%1: unknown page size &quot;%2&quot;: A4 or Letter</source>
        <translation>%1: format de papier inconnu «&#xa0;%2&#xa0;»&#xa0;: A4 ou Letter</translation>
    </message>
    <message>
        <source>%1: printing needs the application made by createApplication</source>
        <translation>%1: l&apos;impression a besoin de l&apos;application créée par createApplication</translation>
    </message>
    <message>
        <source>%1: cannot print %2: %3</source>
        <translation>%1: impossible d&apos;imprimer %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 is a test file; it is not written over, nothing was written</source>
        <translation>%1: %2 est un fichier de test&#xa0;; il n&apos;est pas écrasé, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <translation>%1: impossible d&apos;écrire %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Takes a Quizzano test: asks the candidate&apos;s name, shows the questions one at a time
and the results at the end. Without a test it shows its file dialog.</source>
        <translation>Fait passer un test Quizzano&#xa0;: demande le nom du candidat, affiche les questions une à une
puis les résultats. Sans test, il affiche la boîte de dialogue des fichiers de test.</translation>
    </message>
    <message>
        <source>A relative path is taken from the program&apos;s folder, or, started as quizzano-exam, from the folder
it is typed in. A relative --results FILE is taken from the folder the exam is started in.
Without --results the exam records into TEST.tst.results.csv when that file lies
beside the test (quizzano results init TEST.tst makes it).</source>
        <translation>Un chemin relatif part du dossier du programme ou, quand celui-ci est lancé sous le nom
quizzano-exam, du dossier où le chemin est saisi. Un --results FILE relatif part du dossier
où QuizzanE est lancé. Sans --results, QuizzanE enregistre dans TEST.tst.results.csv quand
ce fichier se trouve à côté du test (quizzano results init TEST.tst le crée).</translation>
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
        <translation>Un chemin relatif part du dossier du programme ou, quand celui-ci est lancé sous le nom
quizzano-composer, du dossier où le chemin est saisi.</translation>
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
<context>
    <name>ResultsCommand</name>
    <message>
        <source>Attempts: %1</source>
        <translation>Tentatives&#xa0;: %1</translation>
    </message>
    <message>
        <source>Percentage: mean %1, median %2, lowest %3, highest %4</source>
        <translation>Pourcentage&#xa0;: moyenne %1, médiane %2, minimum %3, maximum %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Questions (how many circled each answer; mean points earned of the greatest possible):</source>
        <translation>Questions (combien ont entouré chaque réponse&#xa0;; points moyens obtenus sur le maximum)&#xa0;:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Points moyens</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Mean points, difficulty, discrimination and answers nobody circled need the test: add --test TEST.tst.</source>
        <translation>Les points moyens, la difficulté, la discrimination et les réponses que personne n&apos;a entourées demandent le test&#xa0;: ajoutez --test TEST.tst.</translation>
    </message>
    <message>
        <source>Flagged:</source>
        <translation>Signalées&#xa0;:</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test&#xa0;: %1</translation>
    </message>
    <message>
        <source>Questions: %1, greatest possible points: %2</source>
        <translation>Questions&#xa0;: %1, maximum de points possible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Results in %1</source>
        <translation>Résultats dans %1</translation>
    </message>
    <message>
        <source>No attempts recorded.</source>
        <translation>Aucune tentative enregistrée.</translation>
    </message>
    <message>
        <source>Other versions of the test (another SHA-256; not in the figures above):</source>
        <translation>Autres versions du test (autre SHA-256&#xa0;; non comprises dans les chiffres ci-dessus)&#xa0;:</translation>
    </message>
    <message>
        <source>Damaged rows, left out:</source>
        <translation>Lignes endommagées, écartées&#xa0;:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot use %2: %3</source>
        <translation>%1: impossible d&apos;utiliser %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 exists already; it was left as it is</source>
        <translation>%1: %2 existe déjà&#xa0;; il est resté tel quel</translation>
    </message>
    <message>
        <source>%1: cannot create %2: %3</source>
        <translation>%1: impossible de créer %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Created %1: the exam now adds a row to it for every candidate who finishes %2.</source>
        <translation>%1 créé&#xa0;: QuizzanE y ajoute désormais une ligne pour chaque candidat qui termine %2.</translation>
    </message>
    <message>
        <source>%1: cannot open %2: %3</source>
        <translation>%1: impossible d&apos;ouvrir %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a results file (its first line is not the header row of one)</source>
        <translation>%1: %2 n&apos;est pas un fichier de résultats (sa première ligne n&apos;en est pas la ligne d&apos;en-tête)</translation>
    </message>
    <message>
        <source>Usage: quizzano results init TEST.tst
       quizzano results FILE.csv [--test TEST.tst] [--json | --csv]

init creates TEST.tst.results.csv beside the test, with only its header row. While
that file is there, the exam adds one row to it for every candidate who reaches the
results page (so does the exam started with --results FILE.csv, into that file).

FILE.csv is reported on: every attempt, the count, mean, median, lowest and highest
percentage, and per question how many circled each answer, the mean points earned,
the difficulty (mean points earned / greatest possible points of the question) and
the discrimination (correlation of the points earned on it with the total on the
others). Questions with a discrimination below 0.2 or an answer nobody circled are
flagged. Rows of another version of the test are reported apart; damaged rows are
named by their line and left out.

Options:
  --test TEST.tst  the test the rows were taken on: its answers&apos; points and texts.
                   Without it, the test beside FILE.csv is used when the rows were
                   taken on it as it is now.
  --json           the report as JSON
  --csv            the per-question table as CSV
  -h, --help       shows this text

Exit status: 0 done; 1 a file that cannot be used; 2 wrong usage.
</source>
        <translation>Utilisation&#xa0;: quizzano results init TEST.tst
              quizzano results FILE.csv [--test TEST.tst] [--json | --csv]

init crée TEST.tst.results.csv à côté du test, avec seulement sa ligne d&apos;en-tête.
Tant que ce fichier existe, QuizzanE y ajoute une ligne pour chaque candidat qui
atteint la page des résultats (de même QuizzanE lancé avec --results FILE.csv,
dans ce fichier-là).

FILE.csv fait l&apos;objet d&apos;un rapport&#xa0;: chaque tentative, le nombre, la moyenne, la
médiane, le plus bas et le plus haut pourcentage, et pour chaque question combien
ont entouré chaque réponse, les points obtenus en moyenne, la difficulté (points
obtenus en moyenne / maximum de points possible de la question) et la
discrimination (corrélation entre les points obtenus à la question et le total
obtenu aux autres).
Les questions dont la discrimination est inférieure à 0,2 ou dont une réponse n&apos;a
été entourée par personne sont signalées. Les lignes d&apos;une autre version du test
sont présentées à part&#xa0;; les lignes endommagées sont désignées par leur numéro et
écartées.

Options&#xa0;:
  --test TEST.tst  le test auquel se rapportent les lignes&#xa0;: les points et les
                   textes de ses réponses. Sans cette option, le test à côté de
                   FILE.csv est utilisé si les lignes se rapportent à ce test tel
                   qu&apos;il est maintenant.
  --json           le rapport en JSON
  --csv            le tableau par question en CSV
  -h, --help       affiche ce texte

Code de sortie&#xa0;: 0 terminé&#xa0;; 1 un fichier inutilisable&#xa0;; 2 mauvaise utilisation.
</translation>
    </message>
    <message>
        <source>&quot;init&quot; takes one argument, the test file</source>
        <translation>«&#xa0;init&#xa0;» prend un argument, le fichier de test</translation>
    </message>
    <message>
        <source>&quot;init&quot; takes no options</source>
        <translation>«&#xa0;init&#xa0;» ne prend aucune option</translation>
    </message>
    <message>
        <source>one results file expected</source>
        <translation>un fichier de résultats est attendu</translation>
    </message>
    <message>
        <source>--json and --csv cannot be used together</source>
        <translation>--json et --csv ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--test given more than once</source>
        <translation>--test donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>SHA-256: %1</source>
        <translation>SHA-256&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: line %2 of %3 was still being written and is left out; run the report again to count it</source>
        <translation>%1: la ligne %2 de %3 était encore en cours d&apos;écriture et reste écartée&#xa0;; relancez le rapport pour la compter</translation>
    </message>
    <message>
        <source>%1: only you may write to %2, so a candidate signed in under another account cannot be recorded in it: let the candidates&apos; group write to it (chgrp GROUP FILE; chmod g+w FILE)</source>
        <translation>%1: vous seul pouvez écrire dans %2, un candidat connecté sous un autre compte ne peut donc pas y être enregistré&#xa0;: autorisez le groupe des candidats à y écrire (chgrp GROUPE FICHIER; chmod g+w FICHIER)</translation>
    </message>
</context>
<context>
    <name>TestCheck</name>
    <message>
        <source>the file is %1 long, shorter than one record of %2 bytes</source>
        <translation>le fichier fait %1, moins qu&apos;un enregistrement de %2 octets</translation>
    </message>
    <message>
        <source>no signature: &quot;%1&quot; does not occur in the signature field (bytes 562 to 711 of the header), so this is not a test file</source>
        <translation>pas de signature&#xa0;: «&#xa0;%1&#xa0;» n&apos;apparaît pas dans le champ de signature (octets 562 à 711 de l&apos;en-tête), ce n&apos;est donc pas un fichier de test</translation>
    </message>
    <message>
        <source>the header counts %1, a negative number</source>
        <translation>l&apos;en-tête compte %1, un nombre négatif</translation>
    </message>
    <message>
        <source>the header counts %1; a test holds at most %2</source>
        <translation>l&apos;en-tête compte %1&#xa0;; un test en contient au plus %2</translation>
    </message>
    <message>
        <source>the file is %1 long; a test of %2 is (%3 + 1) x %4 = %5 bytes</source>
        <translation>le fichier fait %1&#xa0;; un test de %2 fait (%3 + 1) x %4 = %5 octets</translation>
    </message>
    <message>
        <source>question %1 (record %2) holds the number %3, not %1</source>
        <translation>la question %1 (enregistrement %2) porte le numéro %3, et non %1</translation>
    </message>
    <message>
        <source>question %1, answer %2: %3 points, outside %4..%5</source>
        <translation>question %1, réponse %2&#xa0;: %3 points, hors de %4..%5</translation>
    </message>
    <message>
        <source>the header&apos;s total points are %1, but the positive points of the answers add up to %2</source>
        <translation>le total des points de l&apos;en-tête est %1, mais les points positifs des réponses font %2</translation>
    </message>
</context>
<context>
    <name>TestJson</name>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is given a second time in the same object; give each field once</source>
        <translation>%1: «&#xa0;%2&#xa0;» est donné une seconde fois dans le même objet&#xa0;; donnez chaque champ une seule fois</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; (known: %2)</source>
        <translation>champ inconnu «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>«&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>doit être un texte, pas %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>doit être un nombre entier, pas %1</translation>
    </message>
    <message>
        <source>holds a zero character, which ends a text in a test file</source>
        <translation>contient un caractère nul, qui termine un texte dans un fichier de test</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for the one at position %1</source>
        <translation>Windows-1252 n&apos;a pas de caractère pour celui en position %1</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for the one at positions %1</source>
        <translation>Windows-1252 n&apos;a pas de caractère pour ceux en positions %1</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for %1</source>
        <translation>Windows-1252 n&apos;a pas de caractère pour %1</translation>
    </message>
    <message>
        <source>%1 long; a password has %2</source>
        <translation>fait %1&#xa0;; un mot de passe a %2</translation>
    </message>
    <message>
        <source>%1 characters long (a line break counts 2); the field holds %2</source>
        <translation>fait %1 caractères (un saut de ligne compte pour 2)&#xa0;; le champ en contient %2</translation>
    </message>
    <message>
        <source>malformed JSON at %1</source>
        <translation>JSON mal formé (%1)</translation>
    </message>
    <message>
        <source>the test</source>
        <translation>le test</translation>
    </message>
    <message>
        <source>must be a JSON object { ... }</source>
        <translation>doit être un objet JSON { ... }</translation>
    </message>
    <message>
        <source>is empty; a test needs a title</source>
        <translation>est vide&#xa0;; un test a besoin d&apos;un titre</translation>
    </message>
    <message>
        <source>holds nothing but blanks; a test needs a title</source>
        <translation>ne contient que des blancs&#xa0;; un test a besoin d&apos;un titre</translation>
    </message>
    <message>
        <source>is empty; opening the test in the composer asks for it</source>
        <translation>est vide&#xa0;; QuizzanC le demande à l&apos;ouverture du test</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contient un saut de ligne</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <translation>doit être une liste, pas %1</translation>
    </message>
    <message>
        <source>the list is empty; a test needs at least one question</source>
        <translation>la liste est vide&#xa0;; un test a besoin d&apos;au moins une question</translation>
    </message>
    <message>
        <source>%1; a test file holds at most %2</source>
        <translation>%1&#xa0;; un fichier de test en contient au plus %2</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>must be an object { &quot;text&quot;: ..., &quot;answers&quot;: [...] }, not %1</source>
        <translation>doit être un objet { &quot;text&quot;: ..., &quot;answers&quot;: [...] }, pas %1</translation>
    </message>
    <message>
        <source>&quot;number&quot; is %1, but it stands at place %2 of the list</source>
        <translation>«&#xa0;number&#xa0;» vaut %1, mais il se trouve à la place %2 de la liste</translation>
    </message>
    <message>
        <source>%1; a question has exactly %2 (null for an empty one)</source>
        <translation>%1&#xa0;; une question en a exactement %2 (null pour une réponse vide)</translation>
    </message>
    <message>
        <source>question %1, answer %2</source>
        <translation>question %1, réponse %2</translation>
    </message>
    <message>
        <source>must be null or an object { &quot;text&quot;: ..., &quot;points&quot;: ... }, not %1</source>
        <translation>doit être null ou un objet { &quot;text&quot;: ..., &quot;points&quot;: ... }, pas %1</translation>
    </message>
    <message>
        <source>points %1 are outside %2..%3</source>
        <translation>les points %1 sont hors de %2..%3</translation>
    </message>
    <message>
        <source>total points</source>
        <translation>total des points</translation>
    </message>
    <message>
        <source>the positive points add up to %1; a test file holds at most %2</source>
        <translation>les points positifs font %1&#xa0;; un fichier de test en contient au plus %2</translation>
    </message>
    <message>
        <source>is %1, but the positive points of the answers add up to %2</source>
        <translation>vaut %1, mais les points positifs des réponses font %2</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a test file: &quot;%2&quot; does not occur in its signature field</source>
        <translation>%1 n&apos;est pas un fichier de test&#xa0;: «&#xa0;%2&#xa0;» n&apos;apparaît pas dans son champ de signature</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Usage: quizzano COMMAND ARGUMENTS
Inspects, checks and builds Quizzano test files (.tst).

Commands:
  info FILE           the title, question count, total points and notes of a test
  dump FILE           the whole test as JSON (never its password)
  build JSON OUT.tst  writes a test file from JSON shaped as dump prints it, plus
                      &quot;password&quot;; &quot;number&quot; and &quot;total_points&quot; may be left out.
                      The password: at most 10 characters, as the composer takes;
                      the file keeps the first 9. It is never printed.
  check FILE          lists every problem of a test file
  print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
                      the question sheet, or the answer key, as a PDF file
  results ...         creates a test&apos;s results file, reports on one (results --help)
  export TEST.tst OUT [--format moodle-xml|gift|aiken|qti]
                      writes a test as Moodle XML, GIFT, Aiken or a QTI 2.1 package
  import IN OUT.tst --password PW [--title T] [--lossy]
                      makes a test file from Moodle XML, GIFT, Aiken or QTI 2.1
  variant TEST.tst OUT.tst [--seed N] [--shuffle-answers] [--shuffle-questions]
                      [--pick K]   writes a shuffled variant of a test
  COMMAND --help      tells more of a command

Options:
  -h, --help          shows this text
  -v, --version       shows the version

Exit status: 0 done (check: no problem); 1 a file that cannot be used, or problems
found by check; 2 wrong usage, or JSON that a test file cannot hold.
</source>
        <translation>Utilisation&#xa0;: quizzano COMMAND ARGUMENTS
Examine, vérifie et crée des fichiers de test Quizzano (.tst).

Commandes&#xa0;:
  info FILE           le titre, le nombre de questions, le total des points et
                      les remarques d&apos;un test
  dump FILE           le test entier en JSON (jamais son mot de passe)
  build JSON OUT.tst  écrit un fichier de test à partir d&apos;un JSON de la forme que
                      dump affiche, avec en plus «&#xa0;password&#xa0;»&#xa0;; «&#xa0;number&#xa0;» et
                      «&#xa0;total_points&#xa0;» peuvent être omis. Le mot de passe&#xa0;: au
                      plus 10 caractères, comme QuizzanC les accepte&#xa0;; le fichier
                      garde les 9 premiers. Il n&apos;est jamais affiché.
  check FILE          liste chaque problème d&apos;un fichier de test
  print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
                      la feuille de questions, ou le corrigé, en fichier PDF
  results ...         crée le fichier de résultats d&apos;un test ou en fait le rapport
                      (results --help)
  export TEST.tst OUT [--format moodle-xml|gift|aiken|qti]
                      écrit un test en Moodle XML, GIFT, Aiken ou paquet QTI 2.1
  import IN OUT.tst --password PW [--title T] [--lossy]
                      crée un fichier de test à partir de Moodle XML, GIFT, Aiken
                      ou QTI 2.1
  variant TEST.tst OUT.tst [--seed N] [--shuffle-answers] [--shuffle-questions]
                      [--pick K]   écrit une variante mélangée d&apos;un test
  COMMAND --help      en dit plus sur une commande

Options&#xa0;:
  -h, --help          affiche ce texte
  -v, --version       affiche la version

Code de sortie&#xa0;: 0 terminé (check&#xa0;: aucun problème)&#xa0;; 1 un fichier inutilisable,
ou des problèmes trouvés par check&#xa0;; 2 mauvaise utilisation, ou un JSON qu&apos;un
fichier de test ne peut pas contenir.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>&quot;%2&quot; takes one argument, usage: %1 %2 %3</source>
        <translation>«&#xa0;%2&#xa0;» prend un argument, utilisation&#xa0;: %1 %2 %3</translation>
    </message>
    <message>
        <source>&quot;%2&quot; takes two arguments, usage: %1 %2 %3</source>
        <translation>«&#xa0;%2&#xa0;» prend deux arguments, utilisation&#xa0;: %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total points: %1</source>
        <translation>Total des points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Remarques&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot become a test file (%2), nothing was written</source>
        <translation>%1 ne peut pas devenir un fichier de test (%2), rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: no problems found</source>
        <translation>%1: aucun problème trouvé</translation>
    </message>
</context>
<context>
    <name>ToolInterchange</name>
    <message>
        <source>Writes a test in an interchange format.</source>
        <translation>Écrit un test dans un format d&apos;échange.</translation>
    </message>
    <message>
        <source>Makes a test file from Moodle XML, GIFT, Aiken or QTI 2.1.</source>
        <translation>Crée un fichier de test à partir de Moodle XML, GIFT, Aiken ou QTI 2.1.</translation>
    </message>
    <message>
        <source>The format is recognised from IN&apos;s content (a QTI content package or a single
item). Multiple-choice and true/false questions are taken; a percentage becomes
that many points (rounded, within -99..100), a QTI mapping its points. HTML becomes
plain text. Every question type left out and everything dropped (feedback,
pictures) is listed with its place in IN.
Without --lossy an import that would change a text is refused and nothing is
written: more than five answers, a text longer than its field, a character that
Windows-1252 lacks, more than 253 questions. With --lossy texts are cut, missing
characters become &quot;?&quot;, the five answers with the highest points are kept and
the first 253 questions, and every change is listed.
</source>
        <translation>Le format est reconnu d&apos;après le contenu de IN (un paquet de contenu QTI ou un item
seul). Les questions à choix multiple et vrai/faux sont reprises&#xa0;; un pourcentage
devient autant de points (arrondi, dans -99..100), un «&#xa0;mapping&#xa0;» QTI ses points. Le
HTML devient du texte brut. Chaque type de question écarté et tout ce qui est
abandonné (rétroactions, images) est listé avec sa place dans IN.
Sans --lossy, un import qui changerait un texte est refusé et rien n&apos;est écrit&#xa0;:
plus de cinq réponses, un texte plus long que son champ, un caractère absent de
Windows-1252, plus de 253 questions. Avec --lossy, les textes sont coupés, les
caractères absents deviennent «&#xa0;?&#xa0;», les cinq réponses aux points les plus élevés
sont gardées ainsi que les 253 premières questions, et chaque changement est listé.
</translation>
    </message>
    <message>
        <source>Writes a shuffled variant of a test.</source>
        <translation>Écrit une variante mélangée d&apos;un test.</translation>
    </message>
    <message>
        <source>The same questions (or K of them chosen at random), the answers and questions
reordered as asked, each answer keeping its points, the same password. The same
seed gives the same file on every machine; without --seed one is chosen and
printed.
</source>
        <translation>Les mêmes questions (ou K d&apos;entre elles tirées au hasard), les réponses et les
questions mélangées comme demandé, chaque réponse gardant ses points, le même
mot de passe. La même graine donne le même fichier sur n&apos;importe quelle machine&#xa0;;
sans --seed, une graine est choisie et affichée.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3 [options]</source>
        <translation>Utilisation&#xa0;: %1 %2 %3 [options]</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file that cannot be used; 2 wrong usage or input that is refused
(nothing is written then).</source>
        <translation>Code de sortie&#xa0;: 0 terminé&#xa0;; 1 un fichier inutilisable&#xa0;; 2 mauvaise utilisation ou entrée refusée
(rien n&apos;est alors écrit).</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Affiche ce texte.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; takes two arguments, usage: %1 %2 %3 [options]</source>
        <translation>%1: «&#xa0;%2&#xa0;» prend deux arguments, utilisation&#xa0;: %1 %2 %3 [options]</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <translation>%1: impossible d&apos;écrire %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the password is empty; opening the test in the composer asks for it</source>
        <translation>le mot de passe est vide&#xa0;; QuizzanC le demande à l&apos;ouverture du test</translation>
    </message>
    <message>
        <source>the password is %1 long; a password has %2</source>
        <translation>le mot de passe fait %1&#xa0;; un mot de passe a %2</translation>
    </message>
    <message>
        <source>the password holds a line break</source>
        <translation>le mot de passe contient un saut de ligne</translation>
    </message>
    <message>
        <source>the password holds a character that Windows-1252 lacks</source>
        <translation>le mot de passe contient un caractère absent de Windows-1252</translation>
    </message>
    <message>
        <source>moodle-xml, gift, aiken or qti.</source>
        <translation>moodle-xml, gift, aiken ou qti.</translation>
    </message>
    <message>
        <source>%1: export: unknown format &quot;%2&quot; (moodle-xml, gift, aiken or qti)</source>
        <translation>%1: export: format inconnu «&#xa0;%2&#xa0;» (moodle-xml, gift, aiken ou qti)</translation>
    </message>
    <message>
        <source>%1: export: the format does not follow from the name %2 (.xml, .gift, .zip); give it with --format</source>
        <translation>%1: export: le nom %2 n&apos;indique pas le format (.xml, .gift, .zip)&#xa0;; donnez-le avec --format</translation>
    </message>
    <message>
        <source>%1: %2 is a test file; it is not written over, nothing was written</source>
        <translation>%1: %2 est un fichier de test&#xa0;; il n&apos;est pas écrasé, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written as %3, nothing was written: %4</source>
        <translation>%1: %2 ne peut pas être écrit en %3, rien n&apos;a été écrit&#xa0;: %4</translation>
    </message>
    <message>
        <source>The new test&apos;s password (required).</source>
        <translation>Le mot de passe du nouveau test (obligatoire).</translation>
    </message>
    <message>
        <source>The test&apos;s title, instead of the file&apos;s own (or its name).</source>
        <translation>Le titre du test, au lieu de celui du fichier (ou de son nom).</translation>
    </message>
    <message>
        <source>Cuts and replaces what does not fit, and lists every change.</source>
        <translation>Coupe et remplace ce qui ne tient pas, et liste chaque changement.</translation>
    </message>
    <message>
        <source>%1: import: --password is missing; a test file needs one</source>
        <translation>%1: import: --password manque&#xa0;; un fichier de test en a besoin</translation>
    </message>
    <message>
        <source>%1: import: %2</source>
        <translation>%1: import: %2</translation>
    </message>
    <message>
        <source>%1: import: the title is empty; a test needs a title</source>
        <translation>%1: import: le titre est vide&#xa0;; un test a besoin d&apos;un titre</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: impossible de lire %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 is not Moodle XML, GIFT, Aiken or QTI 2.1</source>
        <translation>%1: %2 n&apos;est ni du Moodle XML, ni du GIFT, ni de l&apos;Aiken, ni du QTI 2.1</translation>
    </message>
    <message>
        <source>%1: %2 (%3): %4, nothing was written</source>
        <translation>%1: %2 (%3)&#xa0;: %4, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 cannot become a test file as it is, nothing was written:</source>
        <translation>%1: %2 ne peut pas devenir tel quel un fichier de test, rien n&apos;a été écrit&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 cannot become a test file as it is, nothing was written (--lossy cuts and replaces instead):</source>
        <translation>%1: %2 ne peut pas devenir tel quel un fichier de test, rien n&apos;a été écrit (--lossy coupe et remplace à la place)&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 from %3 (%4)</source>
        <translation>%1&#xa0;: %2 venant de %3 (%4)</translation>
    </message>
    <message>
        <source>The seed, 0 to 4294967295.</source>
        <translation>La graine, de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>Reorders the answers of every question.</source>
        <translation>Mélange les réponses de chaque question.</translation>
    </message>
    <message>
        <source>Reorders the questions.</source>
        <translation>Mélange les questions.</translation>
    </message>
    <message>
        <source>Takes K of the questions, chosen at random.</source>
        <translation>Prend K questions, tirées au hasard.</translation>
    </message>
    <message>
        <source>%1: variant: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1: variant: la graine doit être un nombre entier de 0 à 4294967295, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: variant: --pick takes a number of questions of at least 1, not &quot;%2&quot;</source>
        <translation>%1: variant: --pick prend un nombre de questions d&apos;au moins 1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: variant: --pick %2, but %3 holds %4</source>
        <translation>%1: variant: --pick %2, mais %3 contient %4</translation>
    </message>
    <message>
        <source>The format follows from OUT&apos;s extension (.xml Moodle XML, .gift GIFT, .zip a QTI 2.1
content package) or from --format; Aiken only when named.
  QTI 2.1     every text and every point exactly; title and notes in the test
  Moodle XML  one multichoice question per question (single when exactly one
              answer has positive points); each answer&apos;s fraction is its share of
              the question&apos;s positive points, moved to the nearest value Moodle
              takes; the title and notes as the category and its description
  GIFT        the same questions and fractions; the title as $CATEGORY:, the notes
              as comments
  Aiken       only questions with exactly one answer with positive points, and no
              points
A question needs two answers (QTI 2.1: one) to be written as multiple choice.
Every answer whose fraction moved and every question left out is listed.
</source>
        <translation>Le format découle de l&apos;extension de OUT (.xml Moodle XML, .gift GIFT, .zip un paquet
de contenu QTI 2.1) ou de --format&#xa0;; Aiken seulement s&apos;il est nommé.
  QTI 2.1     tous les textes et points exactement&#xa0;; titre et remarques dans le test
  Moodle XML  une question «&#xa0;multichoice&#xa0;» par question («&#xa0;single&#xa0;» quand exactement
              une réponse a des points positifs)&#xa0;; la fraction de chaque réponse est
              sa part des points positifs de la question, ramenée à la valeur la plus
              proche que Moodle accepte&#xa0;; le titre et les remarques comme catégorie
              et description de celle-ci
  GIFT        les mêmes questions et fractions&#xa0;; le titre comme $CATEGORY:, les
              remarques comme commentaires
  Aiken       seulement les questions avec exactement une réponse à points
              positifs, et sans points
Une question a besoin de deux réponses (QTI 2.1&#xa0;: une) pour être écrite en choix
multiple.
Chaque réponse dont la fraction a bougé et chaque question écartée sont listées.
</translation>
    </message>
    <message>
        <source>%1: variant: %2 is the test the variant is made from; it is not written over, nothing was written</source>
        <translation>%1: variant: %2 est le test dont la variante est faite&#xa0;; il n&apos;est pas écrasé, rien n&apos;a été écrit</translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>at most %1 characters, as the composer takes; the file keeps the first %2</source>
        <translation>au plus %1 caractères, comme QuizzanC les accepte&#xa0;; le fichier garde les %2 premiers</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>options inconnues %1</translation>
    </message>
    <message>
        <source>a file named %1 is there: put it after &quot;--&quot;, behind every option</source>
        <translation>un fichier nommé %1 existe&#xa0;: placez-le après «&#xa0;--&#xa0;», derrière toutes les options</translation>
    </message>
    <message>
        <source>a file named %1 is there: put it after &quot;--&quot;, as in: %2</source>
        <translation>un fichier nommé %1 existe&#xa0;: placez-le après «&#xa0;--&#xa0;», comme ceci&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>an option as typed</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>
