<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChromeAccessibility</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value as a screen reader reads it: the caption beside it, then the value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>line %1: %2, left out</source>
        <translation>Zeile %1: %2, weggelassen</translation>
    </message>
    <message>
        <source>line %1: an ANSWER line without a question, left out</source>
        <translation>Zeile %1: eine ANSWER-Zeile ohne Frage, weggelassen</translation>
    </message>
    <message>
        <source>ANSWER names &quot;%1&quot;, which is none of its answers</source>
        <translation>ANSWER nennt „%1“, und das ist keine ihrer Antworten</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>eine Frage ohne ANSWER-Zeile</translation>
    </message>
    <message>
        <source>question %1, answer %2</source>
        <translation>Frage %1, Antwort %2</translation>
    </message>
    <message>
        <source>%1: %2 points in a question without positive points, written as %3%</source>
        <translation>%1: %2 Punkte in einer Frage ohne positive Punkte, als %3% geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 of %3 points is %4%, written as %5%</source>
        <translation>%1: %2 von %3 Punkten sind %4%, als %5% geschrieben</translation>
    </message>
    <message>
        <source>line %1: text after the category line left out</source>
        <translation>Zeile %1: Text nach der Kategoriezeile weggelassen</translation>
    </message>
    <message>
        <source>line %1: category &quot;%2&quot;: a test has one title, its questions join the test</source>
        <translation>Zeile %1: Kategorie „%2“: Ein Test hat nur einen Titel, ihre Fragen kommen zum Test hinzu</translation>
    </message>
    <message>
        <source>line %1, question &quot;%2&quot;</source>
        <translation>Zeile %1, Frage „%2“</translation>
    </message>
    <message>
        <source>%1: a description without answers, left out</source>
        <translation>%1: eine Beschreibung ohne Antworten, weggelassen</translation>
    </message>
    <message>
        <source>%1: the answers&apos; &quot;{&quot; is never closed, left out</source>
        <translation>%1: die Klammer „{“ der Antworten wird nie geschlossen, weggelassen</translation>
    </message>
    <message>
        <source>%1: an essay question, left out</source>
        <translation>%1: eine Freitextfrage, weggelassen</translation>
    </message>
    <message>
        <source>%1: a numerical question, left out</source>
        <translation>%1: eine numerische Frage, weggelassen</translation>
    </message>
    <message>
        <source>%1: feedback dropped</source>
        <translation>%1: Feedback entfernt</translation>
    </message>
    <message>
        <source>%1: a matching question, left out</source>
        <translation>%1: eine Zuordnungsfrage, weggelassen</translation>
    </message>
    <message>
        <source>%1: answers without = or ~, left out</source>
        <translation>%1: Antworten ohne = oder ~, weggelassen</translation>
    </message>
    <message>
        <source>%1: a short-answer question, left out</source>
        <translation>%1: eine Kurzantwortfrage, weggelassen</translation>
    </message>
    <message>
        <source>%1: %2 picture or media dropped</source>
        <translation>%1: %2 Bild oder Medium entfernt</translation>
    </message>
    <message>
        <source>%1: %2 pictures or media dropped</source>
        <translation>%1: %2 Bilder oder Medien entfernt</translation>
    </message>
    <message>
        <source>question %1 %2 (line %3)</source>
        <translation>Frage %1 %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>%1: a question of type %2, left out</source>
        <translation>%1: eine Frage vom Typ %2, weggelassen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>the question&apos;s</source>
        <extracomment>Whose pictures or files were dropped, put in for %2 of &quot;%1: %2 pictures or media dropped (%3)&quot; and &quot;%1: %2 attached files dropped (%3)&quot;.</extracomment>
        <translation>der Frage</translation>
    </message>
    <message>
        <source>%1, answer %2: the fraction %3 is no number, taken as 0</source>
        <translation>%1, Antwort %2: der Anteil %3 ist keine Zahl, als 0 gewertet</translation>
    </message>
    <message>
        <source>answer %1&apos;s</source>
        <translation>der Antwort %1</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>%1: feedback dropped (%2)</source>
        <translation>%1: Feedback entfernt (%2)</translation>
    </message>
    <message>
        <source>%1: %2 hint dropped</source>
        <translation>%1: %2 Hinweis entfernt</translation>
    </message>
    <message>
        <source>%1: %2 hints dropped</source>
        <translation>%1: %2 Hinweise entfernt</translation>
    </message>
    <message>
        <source>%1: tags dropped</source>
        <translation>%1: Schlagwörter entfernt</translation>
    </message>
    <message>
        <source>category %1 (line %2)</source>
        <translation>Kategorie %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>the description&apos;s</source>
        <translation>der Beschreibung</translation>
    </message>
    <message>
        <source>category %1 (line %2): a test has one title, its questions join the test</source>
        <translation>Kategorie %1 (Zeile %2): Ein Test hat nur einen Titel, ihre Fragen kommen zum Test hinzu</translation>
    </message>
    <message>
        <source>%1: %2 picture or media dropped (%3)</source>
        <translation>%1: Bild oder Medium %2 entfernt (%3)</translation>
    </message>
    <message>
        <source>%1: %2 pictures or media dropped (%3)</source>
        <translation>%1: Bilder oder Medien %2 entfernt (%3)</translation>
    </message>
    <message>
        <source>%1: %2 attached file dropped (%3)</source>
        <translation>%1: angehängte Datei %2 entfernt (%3)</translation>
    </message>
    <message>
        <source>%1: %2 attached files dropped (%3)</source>
        <translation>%1: angehängte Dateien %2 entfernt (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the document is &lt;%1&gt;, not a Moodle &lt;quiz&gt;</source>
        <translation>das Dokument ist &lt;%1&gt;, kein Moodle-&lt;quiz&gt;</translation>
    </message>
    <message>
        <source>line %1: &lt;%2&gt; is not a question, left out</source>
        <translation>Zeile %1: &lt;%2&gt; ist keine Frage, weggelassen</translation>
    </message>
    <message>
        <source>malformed XML at %1: %2</source>
        <translation>fehlerhaftes XML in %1: %2</translation>
    </message>
    <message>
        <source>the document is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>das Dokument ist &lt;%1&gt;, nicht &lt;%2&gt;</translation>
    </message>
    <message>
        <source>malformed XML at line %1, column %2: %3</source>
        <translation>fehlerhaftes XML in Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>malformed XML: %1</source>
        <translation>fehlerhaftes XML: %1</translation>
    </message>
    <message>
        <source>no &lt;%1&gt; element</source>
        <translation>kein &lt;%1&gt;-Element</translation>
    </message>
    <message>
        <source>%1, item %2</source>
        <translation>%1, Aufgabe %2</translation>
    </message>
    <message>
        <source>%1: no choiceInteraction, left out</source>
        <translation>%1: keine choiceInteraction, weggelassen</translation>
    </message>
    <message>
        <source>%1: a %2, left out</source>
        <translation>%1: eine %2, weggelassen</translation>
    </message>
    <message>
        <source>%1: the bounds of the item&apos;s score dropped, each choice keeps its points</source>
        <translation>%1: die Grenzen der Punktzahl der Aufgabe entfernt, jede Auswahl behält ihre Punkte</translation>
    </message>
    <message>
        <source>%1: no mapping of points; the right choices share 100 points</source>
        <translation>%1: keine Punktezuordnung; die richtigen Auswahlen teilen sich 100 Punkte</translation>
    </message>
    <message>
        <source>the manifest names the test %1, which the package lacks</source>
        <translation>das Manifest nennt den Test %1, der im Paket fehlt</translation>
    </message>
    <message>
        <source>%1: the test&apos;s pictures dropped</source>
        <translation>%1: die Bilder des Tests entfernt</translation>
    </message>
    <message>
        <source>the package holds no QTI item</source>
        <translation>das Paket enthält keine QTI-Aufgabe</translation>
    </message>
    <message>
        <source>%1: listed, but not in the package, left out</source>
        <translation>%1: aufgeführt, aber nicht im Paket, weggelassen</translation>
    </message>
    <message>
        <source>%1: %2, left out</source>
        <translation>%1: %2, weggelassen</translation>
    </message>
    <message>
        <source>no question has exactly one answer with positive points, which is all Aiken holds</source>
        <translation>keine Frage hat genau eine Antwort mit positiven Punkten, und nur solche fasst Aiken</translation>
    </message>
    <message>
        <source>no format</source>
        <translation>kein Format</translation>
    </message>
    <message>
        <source>a zero character</source>
        <translation>ein Nullzeichen</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for %1</source>
        <translation>Windows-1252 hat kein Zeichen für %1</translation>
    </message>
    <message>
        <source>replaced by &quot;?&quot;</source>
        <translation>durch „?“ ersetzt</translation>
    </message>
    <message>
        <source>%1 characters long (a line break counts 2); the field holds %2</source>
        <translation>%1 Zeichen lang (ein Zeilenumbruch zählt 2); das Feld fasst %2</translation>
    </message>
    <message>
        <source>cut to %1</source>
        <translation>auf %1 gekürzt</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>Where, what is wrong, and what the import changed about it.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Where, and what is wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>die Anmerkungen</translation>
    </message>
    <message>
        <source>the file holds no multiple-choice or true/false question</source>
        <translation>die Datei enthält keine Multiple-Choice- oder Wahr/Falsch-Frage</translation>
    </message>
    <message>
        <source>the test</source>
        <translation>der Test</translation>
    </message>
    <message>
        <source>%1 questions; a test file holds at most %2</source>
        <translation>%1 Fragen; eine Testdatei fasst höchstens %2</translation>
    </message>
    <message>
        <source>questions %1 to %2 (from %3) left out</source>
        <translation>Fragen %1 bis %2 (ab %3) weggelassen</translation>
    </message>
    <message>
        <source>%1 (question %2 of the test)</source>
        <translation>%1 (Frage %2 des Tests)</translation>
    </message>
    <message>
        <source>%1, answer %2: %3 is outside %4..%5, taken as %6</source>
        <translation>%1, Antwort %2: %3 liegt außerhalb von %4..%5, als %6 gewertet</translation>
    </message>
    <message>
        <source>%1 answers; a question holds at most %2</source>
        <translation>%1 Antworten; eine Frage fasst höchstens %2</translation>
    </message>
    <message>
        <source>answer %1 (the lowest points) left out</source>
        <translation>Antwort %1 (die wenigsten Punkte) weggelassen</translation>
    </message>
    <message>
        <source>answers %1 (the lowest points) left out</source>
        <translation>Antworten %1 (die wenigsten Punkte) weggelassen</translation>
    </message>
    <message>
        <source>%1, answer %2</source>
        <translation>%1, Antwort %2</translation>
    </message>
    <message>
        <source>the positive points add up to %1; a test file holds at most %2</source>
        <translation>die positiven Punkte ergeben zusammen %1; eine Testdatei fasst höchstens %2</translation>
    </message>
    <message>
        <source>not Moodle XML, GIFT, Aiken or QTI 2.1</source>
        <translation>weder Moodle XML noch GIFT, Aiken oder QTI 2.1</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>the document ends inside an element</source>
        <translation>das Dokument endet innerhalb eines Elements</translation>
    </message>
    <message>
        <source>not a readable zip archive: %1</source>
        <translation>kein lesbares ZIP-Archiv: %1</translation>
    </message>
    <message>
        <source>the archive holds %1 files, more than the %2 read</source>
        <translation>das Archiv enthält %1 Dateien, mehr als die %2, die gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1 in the archive: %2</source>
        <translation>%1 im Archiv ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 MiB</source>
        <translation>%1 im Archiv ist entpackt größer als %2 MiB</translation>
    </message>
    <message>
        <source>cannot read the archive back</source>
        <translation>das Archiv lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>question %1: %2 answers with positive points; Aiken holds questions with exactly one, left out</source>
        <translation>Frage %1: %2 Antworten mit positiven Punkten; Aiken fasst nur Fragen mit genau einer, weggelassen</translation>
    </message>
    <message>
        <source>question %1: no text, left out</source>
        <translation>Frage %1: kein Text, weggelassen</translation>
    </message>
    <message>
        <source>question %1, answer %2: the right answer has no text, the question left out</source>
        <translation>Frage %1, Antwort %2: die richtige Antwort hat keinen Text, die Frage wurde weggelassen</translation>
    </message>
    <message>
        <source>question %1: Aiken keeps which answer is right, not the points (nor any other question&apos;s)</source>
        <translation>Frage %1: Aiken behält, welche Antwort richtig ist, nicht aber die Punkte (auch bei keiner anderen Frage)</translation>
    </message>
    <message>
        <source>question %1: its line breaks written as blanks, Aiken keeps a question on one line</source>
        <translation>Frage %1: ihre Zeilenumbrüche als Leerzeichen geschrieben, Aiken hält eine Frage auf einer Zeile</translation>
    </message>
    <message>
        <source>question %1, answer %2: no text, left out</source>
        <translation>Frage %1, Antwort %2: kein Text, weggelassen</translation>
    </message>
    <message>
        <source>question %1, answer %2: its line breaks written as blanks</source>
        <translation>Frage %1, Antwort %2: ihre Zeilenumbrüche als Leerzeichen geschrieben</translation>
    </message>
    <message>
        <source>%1, choice %2: the mapped value %3 is no number, taken as the mapping&apos;s default</source>
        <translation>%1, Auswahl %2: der zugeordnete Wert %3 ist keine Zahl, als Vorgabe der Zuordnung genommen</translation>
    </message>
    <message>
        <source>the notes: Moodle XML keeps them as the description of the test&apos;s category, and a test without a title has none, left out</source>
        <translation>die Anmerkungen: Moodle XML speichert sie als Beschreibung der Kategorie des Tests, und ein Test ohne Titel hat keine, weggelassen</translation>
    </message>
    <message>
        <source>%1, choice %2: %3 points rounded to %4, as the composer rounds them</source>
        <translation>%1, Auswahl %2: %3 Punkte auf %4 gerundet, wie QuizzanC sie rundet</translation>
    </message>
    <message>
        <source>question %1: no answer; %2 holds multiple choice with one answer or more, left out</source>
        <translation>Frage %1: keine Antwort; %2 fasst Mehrfachauswahl nur mit einer Antwort oder mehr, weggelassen</translation>
    </message>
    <message>
        <source>question %1: no answer; %2 holds multiple choice with two answers or more, left out</source>
        <translation>Frage %1: keine Antwort; %2 fasst Mehrfachauswahl nur mit zwei Antworten oder mehr, weggelassen</translation>
    </message>
    <message>
        <source>question %1: one answer; %2 holds multiple choice with two answers or more, left out</source>
        <translation>Frage %1: eine Antwort; %2 fasst Mehrfachauswahl nur mit zwei Antworten oder mehr, weggelassen</translation>
    </message>
    <message>
        <source>no question has an answer, which %1 needs for multiple choice</source>
        <translation>keine Frage hat eine Antwort, die %1 für Mehrfachauswahl braucht</translation>
    </message>
    <message>
        <source>no question has two answers or more, which %1 needs for multiple choice</source>
        <translation>keine Frage hat zwei Antworten oder mehr, die %1 für Mehrfachauswahl braucht</translation>
    </message>
    <message>
        <source>no question with exactly one answer with positive points can be written: Aiken needs text in the question and in two answers or more, the right one among them</source>
        <translation>keine Frage mit genau einer Antwort mit positiven Punkten lässt sich schreiben: Aiken braucht Text in der Frage und in zwei Antworten oder mehr, die richtige darunter</translation>
    </message>
</context>
<context>
    <name>PreviewReading</name>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Question sheet</source>
        <translation>Fragebogen</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <extracomment>The print preview&apos;s page area as a screen reader reads it: the sheet, then the page shown of how many.</extracomment>
        <translation>%1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Name: %1    Date: %2</source>
        <extracomment>The lines a candidate writes on: %1 and %2 are rows of underscores.</extracomment>
        <translation>Name: %1    Datum: %2</translation>
    </message>
    <message>
        <source>Questions: %1    Greatest possible points: %2</source>
        <translation>Fragen: %1    Höchstmögliche Punktzahl: %2</translation>
    </message>
    <message>
        <source>%1 worth nothing or less    %2 worth more than 0</source>
        <extracomment>The key&apos;s legend: %1 an empty box, %2 a ticked box.</extracomment>
        <translation>%1 null oder weniger Punkte    %2 mehr als null Punkte</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Date: %1, %2</source>
        <extracomment>The day and the time the results were printed.</extracomment>
        <translation>Datum: %1, %2</translation>
    </message>
    <message>
        <source>%1 chosen    %2 not chosen    %3 a correct answer, chosen or not    %4 a chosen answer that is not correct</source>
        <extracomment>The results&apos; legend: %1 a full circle, %2 an empty one, %3 a tick, %4 a cross.</extracomment>
        <translation>%1 gewählt    %2 nicht gewählt    %3 richtig, ob gewählt oder nicht    %4 gewählt, aber falsch</translation>
    </message>
    <message>
        <source>Greatest possible points: %1</source>
        <translation>Höchstmögliche Punktzahl: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the pages cannot be painted</source>
        <translation>die Seiten lassen sich nicht zeichnen</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>es ließ sich keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>die Seiten ließen sich nicht abschließen</translation>
    </message>
    <message>
        <source>%1 points</source>
        <comment>zero or minus one</comment>
        <extracomment>0 or -1 points.</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>the sheet has no page %1</source>
        <extracomment>Printing: the first page chosen in the print dialog lies past the sheet&apos;s last.</extracomment>
        <translation>das Blatt hat keine Seite %1</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>a field that is not UTF-8 text</source>
        <translation>ein Feld, das kein UTF-8-Text ist</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
    <message>
        <source>has %1 fields, at least %2 expected</source>
        <translation>hat %1 Felder, mindestens %2 erwartet</translation>
    </message>
    <message>
        <source>finish time &quot;%1&quot; is not an ISO 8601 time with its UTC offset</source>
        <translation>die Endzeit „%1“ ist keine ISO-8601-Zeit mit UTC-Abstand</translation>
    </message>
    <message>
        <source>test_sha256 &quot;%1&quot; is not a SHA-256 in hex</source>
        <translation>test_sha256 „%1“ ist kein SHA-256 in Hexadezimalschreibweise</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>percentage &quot;%1&quot; is not a percentage such as 47.50%</source>
        <translation>percentage „%1“ ist kein Prozentsatz wie 47.50%</translation>
    </message>
    <message>
        <source>has %1 fields, %2 expected for %3 questions</source>
        <translation>hat %1 Felder, %2 erwartet für %3 Fragen</translation>
    </message>
    <message>
        <source>q%1 &quot;%2&quot; is not a set of the letters a to e in order</source>
        <translation>q%1 „%2“ ist keine geordnete Folge der Buchstaben a bis e</translation>
    </message>
    <message>
        <source>correct and incorrect add up to %1, but %2 answers are chosen</source>
        <translation>correct und incorrect ergeben zusammen %1, gewählt sind aber %2 Antworten</translation>
    </message>
    <message>
        <source>q%1 has answer %2 chosen, which the test does not have</source>
        <translation>in q%1 ist Antwort %2 gewählt, die der Test nicht hat</translation>
    </message>
    <message>
        <source>score %1 is not what the answers chosen are worth (%2)</source>
        <translation>score %1 ist nicht, was die gewählten Antworten wert sind (%2)</translation>
    </message>
    <message>
        <source>has %1 questions worth %2, where its test has %3 worth %4</source>
        <translation>hat %1 Fragen mit %2 Punkten, sein Test aber %3 mit %4</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it cannot be created there: %1</source>
        <translation>die Datei lässt sich dort nicht anlegen: %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>it is not a results file (its first line is not the header row of one)</source>
        <translation>die Datei ist keine Ergebnisdatei (ihre erste Zeile ist nicht die Kopfzeile einer solchen)</translation>
    </message>
    <message>
        <source>another program has held its lock on the file for longer than %1 seconds</source>
        <translation>ein anderes Programm hält die Datei seit mehr als %1 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>it cannot be locked against other programs writing to it: %1</source>
        <translation>die Datei lässt sich nicht gegen das Schreiben anderer Programme sperren: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file again and again while waiting to be written</source>
        <translation>die Datei wurde während des Wartens immer wieder durch eine andere ersetzt</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>it is not a test file</source>
        <translation>die Datei ist keine Testdatei</translation>
    </message>
    <message>
        <source>its header counts %1 questions</source>
        <translation>der Kopf der Datei nennt %1 Fragen</translation>
    </message>
    <message>
        <source>discrimination %1 is below %2</source>
        <translation>Trennschärfe %1 liegt unter %2</translation>
    </message>
    <message>
        <source>nobody circled answer %1</source>
        <translation>niemand hat Antwort %1 eingekreist</translation>
    </message>
</context>
<context>
    <name>SaveAsName</name>
    <message>
        <source>You must type a filename!</source>
        <translation>Bitte geben Sie einen Dateinamen ein!</translation>
    </message>
    <message>
        <source>A filename cannot contain any of the following characters:</source>
        <translation>Ein Dateiname darf keines der folgenden Zeichen enthalten:</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to replace this file?</source>
        <translation>Möchten Sie diese Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The pages could not be printed: %1.</source>
        <translation>Die Seiten konnten nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is a test file; printing does not write over it.<byte value="xd"/>
Nothing has been printed.</source>
        <translation>%1<byte value="xd"/>
ist eine Testdatei; das Drucken überschreibt sie nicht.<byte value="xd"/>
Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is %3, not a regular file; both were left as they are.</source>
        <translation>%1 ist ein symbolischer Link auf %2, und das ist %3, keine gewöhnliche Datei; beide bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file, and was left as it is.</source>
        <translation>%1 ist %2, keine gewöhnliche Datei, und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, more than any file this program reads.</source>
        <translation>Die Datei ist größer als %1 MiB; so große Dateien liest dieses Programm nicht.</translation>
    </message>
    <message>
        <source>This file is not a Test File</source>
        <translation>Diese Datei ist keine Testdatei</translation>
    </message>
    <message>
        <source>The file claims %1 questions; a test holds 0 to %2.</source>
        <translation>Die Datei gibt %1 Fragen an; ein Test hat 0 bis %2.</translation>
    </message>
    <message>
        <source>The test has %1 questions; a test file holds at most %2.</source>
        <translation>Der Test hat %1 Fragen; eine Testdatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The question count %1 is not valid.</source>
        <translation>Die Zahl der Fragen (%1) ist ungültig.</translation>
    </message>
    <message>
        <source>The total points %1 are not valid.</source>
        <translation>Die Gesamtpunktzahl %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The test is worth %1 points; a test file holds at most %2.</source>
        <translation>Der Test ist %1 Punkte wert; eine Testdatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Fewer questions were given than counted.</source>
        <translation>Es wurden weniger Fragen übergeben als angegeben.</translation>
    </message>
</context>
<context>
    <name>TestFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Testdateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Test Title :</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Total Points :</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Additional Notes :</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, tut mir leid</translation>
    </message>
    <message>
        <source>Device is not ready to use !</source>
        <translation>Das Laufwerk ist nicht bereit!</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Be Carefull!</source>
        <translation>Vorsicht!</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>This is not a Test File!</source>
        <translation>Dies ist keine Testdatei!</translation>
    </message>
</context>
<context>
    <name>open.html</name>
    <message>
        <source>Opening a test</source>
        <translation>Einen Test öffnen</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Open&lt;/b&gt; dialog lists the test files (&lt;code&gt;.tst&lt;/code&gt;) of one folder. Choose the test you want to work on and press &lt;b&gt;OK&lt;/b&gt;; Quizzano Compose then asks for the test&apos;s password before it loads it.</source>
        <translation>Der Dialog &lt;b&gt;Öffnen&lt;/b&gt; listet die Testdateien (&lt;code&gt;.tst&lt;/code&gt;) eines Ordners auf. Wählen Sie den Test, an dem Sie arbeiten möchten, und drücken Sie &lt;b&gt;OK&lt;/b&gt;; Quizzano Compose fragt dann nach dem Passwort des Tests, bevor es ihn lädt.</translation>
    </message>
    <message>
        <source>Finding the folder</source>
        <translation>Den Ordner finden</translation>
    </message>
    <message>
        <source>The list on the right shows the folder you are in, the folders above it and the folders inside it. &lt;b&gt;Double-click&lt;/b&gt; a folder, or move to it with the arrow keys and press &lt;b&gt;Enter&lt;/b&gt;, to open it.</source>
        <translation>Die Liste rechts zeigt den Ordner, in dem Sie sich befinden, die Ordner darüber und die Ordner darin. Um einen Ordner zu öffnen, &lt;b&gt;doppelklicken&lt;/b&gt; Sie darauf oder gehen mit den Pfeiltasten zu ihm und drücken die &lt;b&gt;Eingabetaste&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The box below it chooses the drive. On Linux these are the mounted volumes, with the root &lt;code&gt;/&lt;/code&gt; first. A drive with no medium in it, or one that cannot be read, says &lt;i&gt;Device is not ready to use !&lt;/i&gt; and the dialog goes back to the first drive.</source>
        <translation>Das Feld darunter wählt das Laufwerk. Unter Linux sind das die eingehängten Datenträger, zuerst das Wurzelverzeichnis &lt;code&gt;/&lt;/code&gt;. Bei einem Laufwerk ohne Medium oder einem, das sich nicht lesen lässt, meldet der Dialog &lt;i&gt;Das Laufwerk ist nicht bereit!&lt;/i&gt; und kehrt zum ersten Laufwerk zurück.</translation>
    </message>
    <message>
        <source>Looking before you open</source>
        <translation>Vor dem Öffnen hineinschauen</translation>
    </message>
    <message>
        <source>When the dialog opens, the first test of the folder is already selected, so that the arrow keys move through the list and &lt;b&gt;Enter&lt;/b&gt; opens at once. Click a file in the list on the left, or move through the list with the arrow keys, to see its &lt;b&gt;title&lt;/b&gt;, its number of &lt;b&gt;questions&lt;/b&gt;, the greatest possible &lt;b&gt;points&lt;/b&gt; and the author&apos;s &lt;b&gt;notes&lt;/b&gt; underneath. Rest the pointer on the notes to read them whole.</source>
        <translation>Beim Öffnen des Dialogs ist der erste Test des Ordners schon ausgewählt: Die Pfeiltasten führen durch die Liste, und die &lt;b&gt;Eingabetaste&lt;/b&gt; öffnet sofort. Klicken Sie links auf eine Datei oder gehen Sie mit den Pfeiltasten durch die Liste, um darunter ihren &lt;b&gt;Titel&lt;/b&gt;, die Zahl der &lt;b&gt;Fragen&lt;/b&gt;, die höchstmögliche &lt;b&gt;Punktzahl&lt;/b&gt; und die &lt;b&gt;Anmerkungen&lt;/b&gt; des Autors zu sehen. Lassen Sie den Mauszeiger auf den Anmerkungen ruhen, um sie ganz zu lesen.</translation>
    </message>
    <message>
        <source>A file that reads &lt;i&gt;This is not a Test File!&lt;/i&gt; was not written by Quizzano: it cannot be opened, and &lt;b&gt;OK&lt;/b&gt; does nothing while it is selected (the title flashes red while you hold the button down).</source>
        <translation>Eine Datei, bei der &lt;i&gt;Dies ist keine Testdatei!&lt;/i&gt; steht, wurde nicht mit Quizzano geschrieben; sie lässt sich nicht öffnen, und &lt;b&gt;OK&lt;/b&gt; bewirkt nichts, solange sie ausgewählt ist (der Titel leuchtet rot auf, solange Sie die Maustaste gedrückt halten).</translation>
    </message>
    <message>
        <source>A file that cannot be read (it has gone, or you may not read it) says why in place of its title.</source>
        <translation>Bei einer Datei, die sich nicht lesen lässt (sie ist verschwunden, oder Sie dürfen sie nicht lesen), steht an Stelle des Titels der Grund.</translation>
    </message>
    <message>
        <source>The title strip shows the whole path of the folder you are in; a long folder name is cut in its middle, and resting the pointer on it shows it whole. This page can stay open beside the dialog: scroll it, and close it with Esc or its close button.</source>
        <translation>Die Titelleiste zeigt den ganzen Pfad des Ordners, in dem Sie sich befinden; ein langer Ordnername wird in der Mitte gekürzt und erscheint vollständig, wenn der Mauszeiger darauf ruht. Diese Seite kann neben dem Dialog geöffnet bleiben: Blättern Sie darin und schließen Sie sie mit Esc oder ihrer Schließen-Schaltfläche.</translation>
    </message>
    <message>
        <source>Keys and buttons</source>
        <translation>Tasten und Schaltflächen</translation>
    </message>
    <message>
        <source>Key or button</source>
        <translation>Taste oder Schaltfläche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt;, a double-click on a file, or Enter in the file list</source>
        <translation>&lt;b&gt;OK&lt;/b&gt;, ein Doppelklick auf eine Datei oder die Eingabetaste in der Dateiliste</translation>
    </message>
    <message>
        <source>Open the selected test</source>
        <translation>Den ausgewählten Test öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; or Esc</source>
        <translation>&lt;b&gt;Abbruch&lt;/b&gt; oder Esc</translation>
    </message>
    <message>
        <source>Close the dialog and keep the test you had</source>
        <translation>Den Dialog schließen und beim bisherigen Test bleiben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; or F1</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; oder F1</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Diese Seite</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the file list, the folder list, the drive box and the &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; and &lt;b&gt;Help&lt;/b&gt; buttons (a dotted frame marks the button)</source>
        <translation>Zwischen Dateiliste, Ordnerliste, Laufwerksfeld und den Schaltflächen &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Abbruch&lt;/b&gt; und &lt;b&gt;Hilfe&lt;/b&gt; wechseln (ein gepunkteter Rahmen markiert die Schaltfläche)</translation>
    </message>
    <message>
        <source>Space or Enter on a button</source>
        <translation>Leertaste oder Eingabetaste auf einer Schaltfläche</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Die Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil nach oben, Pfeil nach unten</translation>
    </message>
    <message>
        <source>Move through a list (the file list previews each test)</source>
        <translation>Durch eine Liste gehen (die Dateiliste zeigt jeden Test in der Vorschau)</translation>
    </message>
    <message>
        <source>Esc in this page</source>
        <translation>Esc auf dieser Seite</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Die Hilfe schließen</translation>
    </message>
    <message>
        <source>Drag the dialog by its title strip to move it out of the way.</source>
        <translation>Ziehen Sie den Dialog an seiner Titelleiste beiseite, wenn er im Weg ist.</translation>
    </message>
</context>
<context>
    <name>saveas.html</name>
    <message>
        <source>Saving a test under a new name</source>
        <translation>Einen Test unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Save As&lt;/b&gt; dialog asks where your test is to be kept and under which name. Pick the folder, type a name and press &lt;b&gt;OK&lt;/b&gt;. The test is written only after that, when you have filled in the final report (title, password twice and notes) and confirmed it; until then nothing on the disk changes.</source>
        <translation>Der Dialog &lt;b&gt;Speichern unter&lt;/b&gt; fragt, wo und unter welchem Namen Ihr Test abgelegt werden soll. Wählen Sie den Ordner, geben Sie einen Namen ein und drücken Sie &lt;b&gt;OK&lt;/b&gt;. Geschrieben wird der Test erst danach, wenn Sie den Schlussbericht (Titel, zweimal das Passwort und Anmerkungen) ausgefüllt und bestätigt haben; bis dahin ändert sich auf dem Datenträger nichts.</translation>
    </message>
    <message>
        <source>Choosing the folder</source>
        <translation>Den Ordner wählen</translation>
    </message>
    <message>
        <source>The list on the right shows the folder you are in, the folders above it and the folders inside it. &lt;b&gt;Double-click&lt;/b&gt; a folder, or move to it with the arrow keys and press &lt;b&gt;Enter&lt;/b&gt;, to open it. The drive box below it changes the drive.</source>
        <translation>Die Liste rechts zeigt den Ordner, in dem Sie sich befinden, die Ordner darüber und die Ordner darin. Um einen Ordner zu öffnen, &lt;b&gt;doppelklicken&lt;/b&gt; Sie darauf oder gehen mit den Pfeiltasten zu ihm und drücken die &lt;b&gt;Eingabetaste&lt;/b&gt;. Das Laufwerksfeld darunter wechselt das Laufwerk.</translation>
    </message>
    <message>
        <source>The list on the left shows the tests already in that folder. Clicking one puts its name into the name box and shows its title, questions, points and notes.</source>
        <translation>Die Liste links zeigt die Tests, die schon in diesem Ordner liegen. Ein Klick auf einen davon übernimmt seinen Namen in das Namensfeld und zeigt Titel, Fragen, Punkte und Anmerkungen.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>Type the name in the box under the file list; &lt;b&gt;Enter&lt;/b&gt; there is the same as &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Geben Sie den Namen in das Feld unter der Dateiliste ein; die &lt;b&gt;Eingabetaste&lt;/b&gt; wirkt dort wie &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The name gets &lt;code&gt;.tst&lt;/code&gt; added unless it already ends in it (in capitals or not): &lt;i&gt;exam1&lt;/i&gt; is saved as &lt;i&gt;exam1.tst&lt;/i&gt;, &lt;i&gt;exam1.TST&lt;/i&gt; stays as it is.</source>
        <translation>An den Namen wird &lt;code&gt;.tst&lt;/code&gt; angehängt, wenn er nicht schon darauf endet (ob groß oder klein geschrieben): &lt;i&gt;exam1&lt;/i&gt; wird als &lt;i&gt;exam1.tst&lt;/i&gt; gespeichert, &lt;i&gt;exam1.TST&lt;/i&gt; bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters &lt;code&gt;\ / : * ? &quot; &amp;lt; &amp;gt; |&lt;/code&gt;. A name that does is refused with a message, and the name stays selected so that you can type a new one over it. So is a name that starts with a dot (&lt;i&gt;.exam1&lt;/i&gt;): it would make a hidden file, which the Open dialog never lists.</source>
        <translation>Ein Name darf keines der Zeichen &lt;code&gt;\ / : * ? &quot; &amp;lt; &amp;gt; |&lt;/code&gt; enthalten. Ein solcher Name wird mit einer Meldung abgelehnt und bleibt markiert, sodass Sie gleich einen neuen darüber tippen können. Ebenso ein Name, der mit einem Punkt beginnt (&lt;i&gt;.exam1&lt;/i&gt;): Er ergäbe eine versteckte Datei, die der Dialog &lt;b&gt;Öffnen&lt;/b&gt; nie anzeigt.</translation>
    </message>
    <message>
        <source>If a file of that name is already in the folder, the dialog asks whether to replace it. Answer &lt;b&gt;No&lt;/b&gt; to choose another name. Answering &lt;b&gt;Yes&lt;/b&gt; replaces the old file when the final report is confirmed; if the new file cannot be written, the old one is left as it was.</source>
        <translation>Liegt im Ordner schon eine Datei dieses Namens, fragt der Dialog, ob sie ersetzt werden soll. Antworten Sie &lt;b&gt;Nein&lt;/b&gt;, um einen anderen Namen zu wählen. Mit &lt;b&gt;Ja&lt;/b&gt; wird die alte Datei ersetzt, sobald der Schlussbericht bestätigt ist; lässt sich die neue Datei nicht schreiben, bleibt die alte, wie sie war.</translation>
    </message>
    <message>
        <source>The title strip shows the whole path of the folder you are in; a long folder name is cut in its middle, and resting the pointer on it shows it whole. This page can stay open beside the dialog: scroll it, and close it with Esc or its close button.</source>
        <translation>Die Titelleiste zeigt den ganzen Pfad des Ordners, in dem Sie sich befinden; ein langer Ordnername wird in der Mitte gekürzt und erscheint vollständig, wenn der Mauszeiger darauf ruht. Diese Seite kann neben dem Dialog geöffnet bleiben: Blättern Sie darin und schließen Sie sie mit Esc oder ihrer Schließen-Schaltfläche.</translation>
    </message>
    <message>
        <source>Keys and buttons</source>
        <translation>Tasten und Schaltflächen</translation>
    </message>
    <message>
        <source>Key or button</source>
        <translation>Taste oder Schaltfläche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt;, or Enter in the name box</source>
        <translation>&lt;b&gt;OK&lt;/b&gt; oder die Eingabetaste im Namensfeld</translation>
    </message>
    <message>
        <source>Go on to the final report with this name</source>
        <translation>Mit diesem Namen weiter zum Schlussbericht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; or Esc</source>
        <translation>&lt;b&gt;Abbruch&lt;/b&gt; oder Esc</translation>
    </message>
    <message>
        <source>Close the dialog; nothing is saved</source>
        <translation>Den Dialog schließen; nichts wird gespeichert</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; or F1</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt; oder F1</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Diese Seite</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the file list, the folder list, the name box, the drive box and the &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; and &lt;b&gt;Help&lt;/b&gt; buttons (a dotted frame marks the button)</source>
        <translation>Zwischen Dateiliste, Ordnerliste, Namensfeld, Laufwerksfeld und den Schaltflächen &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Abbruch&lt;/b&gt; und &lt;b&gt;Hilfe&lt;/b&gt; wechseln (ein gepunkteter Rahmen markiert die Schaltfläche)</translation>
    </message>
    <message>
        <source>Space or Enter on a button</source>
        <translation>Leertaste oder Eingabetaste auf einer Schaltfläche</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>Die Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil nach oben, Pfeil nach unten</translation>
    </message>
    <message>
        <source>Move through a list (the file list previews each test)</source>
        <translation>Durch eine Liste gehen (die Dateiliste zeigt jeden Test in der Vorschau)</translation>
    </message>
    <message>
        <source>Esc in this page</source>
        <translation>Esc auf dieser Seite</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Die Hilfe schließen</translation>
    </message>
    <message>
        <source>Drag the dialog by its title strip to move it out of the way.</source>
        <translation>Ziehen Sie den Dialog an seiner Titelleiste beiseite, wenn er im Weg ist.</translation>
    </message>
</context>
</TS>
