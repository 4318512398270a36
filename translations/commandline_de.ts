<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: quizzano print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
Schreibt den Fragebogen eines Tests als PDF-Datei: den Titel, die Anmerkungen,
jede Frage mit ihren Antworten, mit Buchstaben wie in der Prüfung und je einem
Kästchen zum Ankreuzen, und eine Zeile für den Namen des Prüflings und das Datum.
Er zeigt keine Punkte und nie das Passwort.

Optionen:
  --key                   schreibt stattdessen das Lösungsblatt: die Punkte jeder
                          Antwort, die Antworten mit mehr als 0 Punkten markiert,
                          die höchstmögliche Punktzahl jeder Frage und des Tests
  --page-size A4|Letter   das Papierformat (Standard: das der Spracheinstellung,
                          hier %1)
  -h, --help              zeigt diesen Text

Rückgabewert: 0 erledigt; 1 eine Testdatei, die sich nicht verwenden lässt, oder
ein PDF, das sich nicht schreiben lässt; 2 falscher Aufruf. Verweigert der Befehl,
wird nichts geschrieben.
</translation>
    </message>
    <message>
        <source>%1: &quot;print&quot; takes two arguments, usage: %1 print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]</source>
        <translation>%1: „print“ erwartet zwei Argumente, Aufruf: %1 print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]</translation>
    </message>
    <message>
        <source>%1: unknown page size &quot;%2&quot;: A4 or Letter</source>
        <translation>%1: unbekanntes Papierformat „%2“: A4 oder Letter</translation>
    </message>
    <message>
        <source>%1: printing needs the application made by createApplication</source>
        <translation>%1: Drucken braucht die von createApplication erzeugte Anwendung</translation>
    </message>
    <message>
        <source>%1: cannot print %2: %3</source>
        <translation>%1: %2 kann nicht gedruckt werden: %3</translation>
    </message>
    <message>
        <source>%1: %2 is a test file; it is not written over, nothing was written</source>
        <translation>%1: %2 ist eine Testdatei; sie wird nicht überschrieben, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <translation>%1: %2 kann nicht geschrieben werden: %3</translation>
    </message>
</context>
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
dem QuizzanE gestartet wird. Ohne --results schreibt QuizzanE in TEST.tst.results.csv,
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
        <translation>%1: „%2“ erlaubt keinen Wert</translation>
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
<context>
    <name>ResultsCommand</name>
    <message>
        <source>Attempts: %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message>
        <source>Percentage: mean %1, median %2, lowest %3, highest %4</source>
        <translation>Prozentsatz: Mittelwert %1, Median %2, Minimum %3, Maximum %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Questions (how many circled each answer; mean points earned of the greatest possible):</source>
        <translation>Fragen (wie viele jede Antwort eingekreist haben; mittlere Punkte von den höchstmöglichen):</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Mittlere Punkte</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Mean points, difficulty, discrimination and answers nobody circled need the test: add --test TEST.tst.</source>
        <translation>Für mittlere Punkte, Schwierigkeit, Trennschärfe und Antworten, die niemand eingekreist hat, braucht es den Test: geben Sie --test TEST.tst an.</translation>
    </message>
    <message>
        <source>Flagged:</source>
        <translation>Auffällig:</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Questions: %1, greatest possible points: %2</source>
        <translation>Fragen: %1, höchstmögliche Punktzahl: %2</translation>
    </message>
    <message>
        <source>Results in %1</source>
        <translation>Ergebnisse in %1</translation>
    </message>
    <message>
        <source>No attempts recorded.</source>
        <translation>Keine Versuche eingetragen.</translation>
    </message>
    <message>
        <source>Other versions of the test (another SHA-256; not in the figures above):</source>
        <translation>Andere Fassungen des Tests (andere SHA-256; nicht in den Zahlen oben):</translation>
    </message>
    <message>
        <source>Damaged rows, left out:</source>
        <translation>Beschädigte Zeilen, ausgelassen:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot use %2: %3</source>
        <translation>%1: %2 lässt sich nicht verwenden: %3</translation>
    </message>
    <message>
        <source>%1: %2 exists already; it was left as it is</source>
        <translation>%1: %2 gibt es bereits; die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1: cannot create %2: %3</source>
        <translation>%1: %2 kann nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>Created %1: the exam now adds a row to it for every candidate who finishes %2.</source>
        <translation>%1 angelegt: QuizzanE fügt ihr nun für jeden Prüfling, der %2 beendet, eine Zeile hinzu.</translation>
    </message>
    <message>
        <source>%1: cannot open %2: %3</source>
        <translation>%1: %2 kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a results file (its first line is not the header row of one)</source>
        <translation>%1: %2 ist keine Ergebnisdatei (ihre erste Zeile ist nicht die Kopfzeile einer solchen)</translation>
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
        <translation>Aufruf: quizzano results init TEST.tst
        quizzano results FILE.csv [--test TEST.tst] [--json | --csv]

init legt TEST.tst.results.csv neben dem Test an, nur mit der Kopfzeile. Solange
diese Datei da ist, fügt QuizzanE ihr für jeden Prüfling, der die Ergebnisseite
erreicht, eine Zeile hinzu (ebenso ein mit --results FILE.csv gestartetes
QuizzanE, in jene Datei).

FILE.csv wird ausgewertet: jeder Versuch, Anzahl, Mittelwert, Median, niedrigster
und höchster Prozentsatz, und je Frage, wie viele jede Antwort eingekreist haben,
die im Mittel erreichten Punkte, die Schwierigkeit (im Mittel erreichte Punkte /
höchstmögliche Punkte der Frage) und die Trennschärfe (Korrelation der Punkte in
dieser Frage mit der Summe in den übrigen). Fragen mit einer Trennschärfe unter
0,2 oder einer Antwort, die niemand eingekreist hat, werden markiert. Zeilen einer
anderen Fassung des Tests werden getrennt aufgeführt; beschädigte Zeilen werden
mit ihrer Zeilennummer genannt und ausgelassen.

Optionen:
  --test TEST.tst  der Test, auf dem die Zeilen entstanden: Punkte und Texte seiner
                   Antworten. Ohne diese Option wird der Test neben FILE.csv
                   genommen, wenn die Zeilen auf ihm in seiner jetzigen Form
                   entstanden.
  --json           der Bericht als JSON
  --csv            die Tabelle je Frage als CSV
  -h, --help       zeigt diesen Text

Rückgabewert: 0 erledigt; 1 eine Datei, die sich nicht verwenden lässt; 2 falscher
Aufruf.
</translation>
    </message>
    <message>
        <source>&quot;init&quot; takes one argument, the test file</source>
        <translation>„init“ erwartet ein Argument, die Testdatei</translation>
    </message>
    <message>
        <source>&quot;init&quot; takes no options</source>
        <translation>„init“ erlaubt keine Optionen</translation>
    </message>
    <message>
        <source>one results file expected</source>
        <translation>eine Ergebnisdatei erwartet</translation>
    </message>
    <message>
        <source>--json and --csv cannot be used together</source>
        <translation>--json und --csv lassen sich nicht zusammen verwenden</translation>
    </message>
    <message>
        <source>--test given more than once</source>
        <translation>--test mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>SHA-256: %1</source>
        <translation>SHA-256: %1</translation>
    </message>
    <message>
        <source>%1: line %2 of %3 was still being written and is left out; run the report again to count it</source>
        <translation>%1: Zeile %2 von %3 wurde noch geschrieben und bleibt ausgelassen; rufen Sie den Bericht erneut auf, um sie mitzuzählen</translation>
    </message>
    <message>
        <source>%1: only you may write to %2, so a candidate signed in under another account cannot be recorded in it: let the candidates&apos; group write to it (chgrp GROUP FILE; chmod g+w FILE)</source>
        <translation>%1: nur Sie dürfen in %2 schreiben, daher kann ein Prüfling, der unter einem anderen Konto angemeldet ist, darin nicht erfasst werden: Geben Sie der Gruppe der Prüflinge das Schreibrecht darauf (chgrp GRUPPE DATEI; chmod g+w DATEI)</translation>
    </message>
</context>
<context>
    <name>TestCheck</name>
    <message>
        <source>the file is %1 long, shorter than one record of %2 bytes</source>
        <translation>die Datei ist %1 lang, kürzer als ein Datensatz von %2 Byte</translation>
    </message>
    <message>
        <source>no signature: &quot;%1&quot; does not occur in the signature field (bytes 562 to 711 of the header), so this is not a test file</source>
        <translation>keine Signatur: „%1“ kommt im Signaturfeld (Byte 562 bis 711 des Kopfdatensatzes) nicht vor, das ist also keine Testdatei</translation>
    </message>
    <message>
        <source>the header counts %1, a negative number</source>
        <translation>der Kopfdatensatz zählt %1, eine negative Zahl</translation>
    </message>
    <message>
        <source>the header counts %1; a test holds at most %2</source>
        <translation>der Kopfdatensatz zählt %1; ein Test fasst höchstens %2</translation>
    </message>
    <message>
        <source>the file is %1 long; a test of %2 is (%3 + 1) x %4 = %5 bytes</source>
        <translation>die Datei ist %1 lang; ein Test mit %2 hat (%3 + 1) x %4 = %5 Byte</translation>
    </message>
    <message>
        <source>question %1 (record %2) holds the number %3, not %1</source>
        <translation>Frage %1 (Datensatz %2) trägt die Nummer %3, nicht %1</translation>
    </message>
    <message>
        <source>question %1, answer %2: %3 points, outside %4..%5</source>
        <translation>Frage %1, Antwort %2: %3 Punkte, außerhalb von %4..%5</translation>
    </message>
    <message>
        <source>the header&apos;s total points are %1, but the positive points of the answers add up to %2</source>
        <translation>die Gesamtpunktzahl im Kopfdatensatz ist %1, die positiven Punkte der Antworten ergeben aber %2</translation>
    </message>
</context>
<context>
    <name>TestJson</name>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is given a second time in the same object; give each field once</source>
        <translation>%1: „%2“ steht ein zweites Mal im selben Objekt; geben Sie jedes Feld nur einmal an</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; (known: %2)</source>
        <translation>unbekanntes Feld „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>muss ein Text sein, nicht %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>holds a zero character, which ends a text in a test file</source>
        <translation>enthält ein Nullzeichen, das in einer Testdatei einen Text beendet</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for the one at position %1</source>
        <translation>Windows-1252 hat kein Zeichen für das an Position %1</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for the one at positions %1</source>
        <translation>Windows-1252 hat keine Zeichen für die an den Positionen %1</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for %1</source>
        <translation>Windows-1252 hat kein Zeichen für %1</translation>
    </message>
    <message>
        <source>%1 long; a password has %2</source>
        <translation>%1 lang; ein Passwort hat %2</translation>
    </message>
    <message>
        <source>%1 characters long (a line break counts 2); the field holds %2</source>
        <translation>%1 Zeichen lang (ein Zeilenumbruch zählt 2); das Feld fasst %2</translation>
    </message>
    <message>
        <source>malformed JSON at %1</source>
        <translation>fehlerhaftes JSON in %1</translation>
    </message>
    <message>
        <source>the test</source>
        <translation>der Test</translation>
    </message>
    <message>
        <source>must be a JSON object { ... }</source>
        <translation>muss ein JSON-Objekt { ... } sein</translation>
    </message>
    <message>
        <source>is empty; a test needs a title</source>
        <translation>ist leer; ein Test braucht einen Titel</translation>
    </message>
    <message>
        <source>holds nothing but blanks; a test needs a title</source>
        <translation>enthält nur Leerzeichen; ein Test braucht einen Titel</translation>
    </message>
    <message>
        <source>is empty; opening the test in the composer asks for it</source>
        <translation>ist leer; QuizzanC fragt beim Öffnen des Tests danach</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <translation>muss eine Liste sein, nicht %1</translation>
    </message>
    <message>
        <source>the list is empty; a test needs at least one question</source>
        <translation>die Liste ist leer; ein Test braucht mindestens eine Frage</translation>
    </message>
    <message>
        <source>%1; a test file holds at most %2</source>
        <translation>%1; eine Testdatei fasst höchstens %2</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>must be an object { &quot;text&quot;: ..., &quot;answers&quot;: [...] }, not %1</source>
        <translation>muss ein Objekt { &quot;text&quot;: ..., &quot;answers&quot;: [...] } sein, nicht %1</translation>
    </message>
    <message>
        <source>&quot;number&quot; is %1, but it stands at place %2 of the list</source>
        <translation>„number“ ist %1, steht aber an Stelle %2 der Liste</translation>
    </message>
    <message>
        <source>%1; a question has exactly %2 (null for an empty one)</source>
        <translation>%1; eine Frage hat genau %2 (null für eine leere)</translation>
    </message>
    <message>
        <source>question %1, answer %2</source>
        <translation>Frage %1, Antwort %2</translation>
    </message>
    <message>
        <source>must be null or an object { &quot;text&quot;: ..., &quot;points&quot;: ... }, not %1</source>
        <translation>muss null oder ein Objekt { &quot;text&quot;: ..., &quot;points&quot;: ... } sein, nicht %1</translation>
    </message>
    <message>
        <source>points %1 are outside %2..%3</source>
        <translation>die Punkte %1 liegen außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>total points</source>
        <translation>Gesamtpunktzahl</translation>
    </message>
    <message>
        <source>the positive points add up to %1; a test file holds at most %2</source>
        <translation>die positiven Punkte ergeben %1; eine Testdatei fasst höchstens %2</translation>
    </message>
    <message>
        <source>is %1, but the positive points of the answers add up to %2</source>
        <translation>ist %1, die positiven Punkte der Antworten ergeben aber %2</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a test file: &quot;%2&quot; does not occur in its signature field</source>
        <translation>%1 ist keine Testdatei: „%2“ kommt in ihrem Signaturfeld nicht vor</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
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
        <translation>Aufruf: quizzano COMMAND ARGUMENTS
Untersucht, prüft und erstellt Quizzano-Testdateien (.tst).

Befehle:
  info FILE           Titel, Anzahl der Fragen, Gesamtpunktzahl und Anmerkungen
                      eines Tests
  dump FILE           der ganze Test als JSON (nie sein Passwort)
  build JSON OUT.tst  schreibt eine Testdatei aus JSON in der Form, die dump
                      ausgibt, dazu „password“; „number“ und „total_points“
                      dürfen fehlen. Das Passwort: höchstens 10 Zeichen, wie
                      QuizzanC sie annimmt; die Datei behält die ersten 9. Es
                      wird nie ausgegeben.
  check FILE          listet jedes Problem einer Testdatei auf
  print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]
                      der Fragebogen oder das Lösungsblatt als PDF-Datei
  results ...         legt die Ergebnisdatei eines Tests an, wertet eine aus
                      (results --help)
  export TEST.tst OUT [--format moodle-xml|gift|aiken|qti]
                      schreibt einen Test als Moodle XML, GIFT, Aiken oder
                      QTI-2.1-Paket
  import IN OUT.tst --password PW [--title T] [--lossy]
                      erstellt eine Testdatei aus Moodle XML, GIFT, Aiken oder
                      QTI 2.1
  variant TEST.tst OUT.tst [--seed N] [--shuffle-answers] [--shuffle-questions]
                      [--pick K]   schreibt eine gemischte Variante eines Tests
  COMMAND --help      erklärt einen Befehl genauer

Optionen:
  -h, --help          zeigt diesen Text
  -v, --version       zeigt die Version

Rückgabewert: 0 erledigt (check: kein Problem); 1 eine Datei, die sich nicht
verwenden lässt, oder Probleme, die check findet; 2 falscher Aufruf oder JSON,
das eine Testdatei nicht aufnehmen kann.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>&quot;%2&quot; takes one argument, usage: %1 %2 %3</source>
        <translation>„%2“ erwartet ein Argument, Aufruf: %1 %2 %3</translation>
    </message>
    <message>
        <source>&quot;%2&quot; takes two arguments, usage: %1 %2 %3</source>
        <translation>„%2“ erwartet zwei Argumente, Aufruf: %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Fragen: %1</translation>
    </message>
    <message>
        <source>Total points: %1</source>
        <translation>Gesamtpunktzahl: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Anmerkungen: %1</translation>
    </message>
    <message>
        <source>%1 cannot become a test file (%2), nothing was written</source>
        <translation>aus %1 kann keine Testdatei werden (%2), es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: no problems found</source>
        <translation>%1: keine Probleme gefunden</translation>
    </message>
</context>
<context>
    <name>ToolInterchange</name>
    <message>
        <source>Writes a test in an interchange format.</source>
        <translation>Schreibt einen Test in einem Austauschformat.</translation>
    </message>
    <message>
        <source>Makes a test file from Moodle XML, GIFT, Aiken or QTI 2.1.</source>
        <translation>Erstellt eine Testdatei aus Moodle XML, GIFT, Aiken oder QTI 2.1.</translation>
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
        <translation>Das Format wird am Inhalt von IN erkannt (ein QTI-Inhaltspaket oder ein einzelnes
Item). Übernommen werden Multiple-Choice- und Wahr/Falsch-Fragen; ein Prozentsatz
wird zu ebenso vielen Punkten (gerundet, innerhalb von -99..100), eine QTI-Zuordnung
(„mapping“) zu ihren Punkten. HTML wird zu reinem Text. Jeder ausgelassene Fragetyp
und alles Verworfene (Feedback, Bilder) wird mit seiner Stelle in IN aufgeführt.
Ohne --lossy wird ein Import, der einen Text ändern würde, verweigert, und es wird
nichts geschrieben: mehr als fünf Antworten, ein Text länger als sein Feld, ein
Zeichen, das Windows-1252 fehlt, mehr als 253 Fragen. Mit --lossy werden Texte
gekürzt, fehlende Zeichen werden zu „?“, die fünf Antworten mit den meisten Punkten
und die ersten 253 Fragen bleiben, und jede Änderung wird aufgeführt.
</translation>
    </message>
    <message>
        <source>Writes a shuffled variant of a test.</source>
        <translation>Schreibt eine gemischte Variante eines Tests.</translation>
    </message>
    <message>
        <source>The same questions (or K of them chosen at random), the answers and questions
reordered as asked, each answer keeping its points, the same password. The same
seed gives the same file on every machine; without --seed one is chosen and
printed.
</source>
        <translation>Dieselben Fragen (oder K davon, zufällig gewählt), Antworten und Fragen wie
verlangt umgeordnet, jede Antwort mit ihren Punkten, dasselbe Passwort. Derselbe
Startwert ergibt auf jedem Rechner dieselbe Datei; ohne --seed wird einer gewählt
und ausgegeben.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3 [options]</source>
        <translation>Aufruf: %1 %2 %3 [Optionen]</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file that cannot be used; 2 wrong usage or input that is refused
(nothing is written then).</source>
        <translation>Rückgabewert: 0 erledigt; 1 eine Datei, die sich nicht verwenden lässt; 2 falscher Aufruf oder
verweigerte Eingabe (dann wird nichts geschrieben).</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Zeigt diesen Text.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; takes two arguments, usage: %1 %2 %3 [options]</source>
        <translation>%1: „%2“ erwartet zwei Argumente, Aufruf: %1 %2 %3 [Optionen]</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <translation>%1: %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>the password is empty; opening the test in the composer asks for it</source>
        <translation>das Passwort ist leer; QuizzanC fragt beim Öffnen des Tests danach</translation>
    </message>
    <message>
        <source>the password is %1 long; a password has %2</source>
        <translation>das Passwort ist %1 lang; ein Passwort hat %2</translation>
    </message>
    <message>
        <source>the password holds a line break</source>
        <translation>das Passwort enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the password holds a character that Windows-1252 lacks</source>
        <translation>das Passwort enthält ein Zeichen, das Windows-1252 fehlt</translation>
    </message>
    <message>
        <source>moodle-xml, gift, aiken or qti.</source>
        <translation>moodle-xml, gift, aiken oder qti.</translation>
    </message>
    <message>
        <source>%1: export: unknown format &quot;%2&quot; (moodle-xml, gift, aiken or qti)</source>
        <translation>%1: export: unbekanntes Format „%2“ (moodle-xml, gift, aiken oder qti)</translation>
    </message>
    <message>
        <source>%1: export: the format does not follow from the name %2 (.xml, .gift, .zip); give it with --format</source>
        <translation>%1: export: aus dem Namen %2 ergibt sich kein Format (.xml, .gift, .zip); geben Sie es mit --format an</translation>
    </message>
    <message>
        <source>%1: %2 is a test file; it is not written over, nothing was written</source>
        <translation>%1: %2 ist eine Testdatei; sie wird nicht überschrieben, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written as %3, nothing was written: %4</source>
        <translation>%1: %2 lässt sich nicht als %3 schreiben, es wurde nichts geschrieben: %4</translation>
    </message>
    <message>
        <source>The new test&apos;s password (required).</source>
        <translation>Das Passwort des neuen Tests (Pflicht).</translation>
    </message>
    <message>
        <source>The test&apos;s title, instead of the file&apos;s own (or its name).</source>
        <translation>Der Titel des Tests, statt des Titels der Datei (oder ihres Namens).</translation>
    </message>
    <message>
        <source>Cuts and replaces what does not fit, and lists every change.</source>
        <translation>Kürzt und ersetzt, was nicht passt, und führt jede Änderung auf.</translation>
    </message>
    <message>
        <source>%1: import: --password is missing; a test file needs one</source>
        <translation>%1: import: --password fehlt; eine Testdatei braucht ein Passwort</translation>
    </message>
    <message>
        <source>%1: import: %2</source>
        <translation>%1: import: %2</translation>
    </message>
    <message>
        <source>%1: import: the title is empty; a test needs a title</source>
        <translation>%1: import: der Titel ist leer; ein Test braucht einen Titel</translation>
    </message>
    <message>
        <source>%1: cannot read %2: %3</source>
        <translation>%1: %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1: %2 is not Moodle XML, GIFT, Aiken or QTI 2.1</source>
        <translation>%1: %2 ist weder Moodle XML noch GIFT, Aiken oder QTI 2.1</translation>
    </message>
    <message>
        <source>%1: %2 (%3): %4, nothing was written</source>
        <translation>%1: %2 (%3): %4, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 cannot become a test file as it is, nothing was written:</source>
        <translation>%1: aus %2 kann so keine Testdatei werden, es wurde nichts geschrieben:</translation>
    </message>
    <message>
        <source>%1: %2 cannot become a test file as it is, nothing was written (--lossy cuts and replaces instead):</source>
        <translation>%1: aus %2 kann so keine Testdatei werden, es wurde nichts geschrieben (--lossy kürzt und ersetzt stattdessen):</translation>
    </message>
    <message>
        <source>%1: %2 from %3 (%4)</source>
        <translation>%1: %2 aus %3 (%4)</translation>
    </message>
    <message>
        <source>The seed, 0 to 4294967295.</source>
        <translation>Der Startwert, 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>Reorders the answers of every question.</source>
        <translation>Ordnet die Antworten jeder Frage neu.</translation>
    </message>
    <message>
        <source>Reorders the questions.</source>
        <translation>Ordnet die Fragen neu.</translation>
    </message>
    <message>
        <source>Takes K of the questions, chosen at random.</source>
        <translation>Nimmt K der Fragen, zufällig gewählt.</translation>
    </message>
    <message>
        <source>%1: variant: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1: variant: der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>%1: variant: --pick takes a number of questions of at least 1, not &quot;%2&quot;</source>
        <translation>%1: variant: --pick verlangt mindestens 1 Frage, nicht „%2“</translation>
    </message>
    <message>
        <source>%1: variant: --pick %2, but %3 holds %4</source>
        <translation>%1: variant: --pick %2, aber %3 enthält %4</translation>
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
        <translation>Das Format ergibt sich aus der Endung von OUT (.xml Moodle XML, .gift GIFT, .zip ein
QTI-2.1-Inhaltspaket) oder aus --format; Aiken nur, wenn es genannt wird.
  QTI 2.1     jeder Text und jeder Punkt genau; Titel und Anmerkungen im Test
  Moodle XML  eine Frage „multichoice“ je Frage („single“, wenn genau eine Antwort
              positive Punkte hat); der Anteil („fraction“) jeder Antwort ist ihr
              Anteil an den positiven Punkten der Frage, gerundet auf den nächsten
              Wert, den Moodle annimmt; Titel und Anmerkungen als Kategorie und
              deren Beschreibung
  GIFT        dieselben Fragen und Anteile; der Titel als $CATEGORY:, die
              Anmerkungen als Kommentare
  Aiken       nur Fragen mit genau einer Antwort mit positiven Punkten, und ohne
              Punkte
Eine Frage braucht zwei Antworten (QTI 2.1: eine), um als Mehrfachauswahl geschrieben
zu werden.
Jede Antwort, deren Anteil gerundet wurde, und jede ausgelassene Frage wird
aufgeführt.
</translation>
    </message>
    <message>
        <source>%1: variant: %2 is the test the variant is made from; it is not written over, nothing was written</source>
        <translation>%1: variant: %2 ist der Test, aus dem die Variante gemacht wird; er wird nicht überschrieben, es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>ToolMessages</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>at most %1 characters, as the composer takes; the file keeps the first %2</source>
        <translation>höchstens %1 Zeichen, wie QuizzanC sie annimmt; die Datei behält die ersten %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>unbekannte Optionen %1</translation>
    </message>
    <message>
        <source>a file named %1 is there: put it after &quot;--&quot;, behind every option</source>
        <translation>eine Datei namens %1 ist vorhanden: geben Sie sie nach „--“ an, hinter allen Optionen</translation>
    </message>
    <message>
        <source>a file named %1 is there: put it after &quot;--&quot;, as in: %2</source>
        <translation>eine Datei namens %1 ist vorhanden: geben Sie sie nach „--“ an, etwa so: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>an option as typed</comment>
        <translation>„%1“</translation>
    </message>
</context>
</TS>
