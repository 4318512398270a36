<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComposerDocument</name>
    <message>
        <source><byte value="xd"/>
Nothing has been saved.</source>
        <translation><byte value="xd"/>
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more.</source>
        <translation><byte value="xd"/>
... und %1 weitere.</translation>
    </message>
    <message>
        <source>The test you are working on has changed.<byte value="xd"/>
    Do you want to save the changes?</source>
        <translation>Der Test, an dem Sie arbeiten, wurde geändert.<byte value="xd"/>
    Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>You must save the test before previewing it.<byte value="xd"/>        Do you want to save it now?</source>
        <translation>Bevor Sie den Test ausprobieren, müssen Sie ihn speichern.<byte value="xd"/>        Möchten Sie ihn jetzt speichern?</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, tut mir leid</translation>
    </message>
    <message>
        <source>%1 is not a Test File!</source>
        <translation>%1 ist keine Testdatei!</translation>
    </message>
    <message>
        <source>The exam could not be started:<byte value="xd"/>
%1</source>
        <translation>Quizzano Exam konnte nicht gestartet werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Do you want to delete Question No %1 ?</source>
        <translation>Möchten Sie Frage Nr. %1 löschen?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be read: %2</source>
        <translation>%1<byte value="xd"/>
kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is not Moodle XML, GIFT, Aiken or QTI 2.1.</source>
        <translation>%1<byte value="xd"/>
ist nicht im Format Moodle XML, GIFT, Aiken oder QTI 2.1.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported: %2.</source>
        <translation>%1<byte value="xd"/>
kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported as it is:%2<byte value="xd"/>
<byte value="xd"/>
Import it with these texts cut and replaced?</source>
        <translation>%1<byte value="xd"/>
kann so nicht importiert werden:%2<byte value="xd"/>
<byte value="xd"/>
Mit diesen Kürzungen und Ersetzungen importieren?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported:%2</source>
        <translation>%1<byte value="xd"/>
kann nicht importiert werden:%2</translation>
    </message>
    <message>
        <source>%1 question imported from %2 (%3).</source>
        <translation>%1 Frage aus %2 importiert (%3).</translation>
    </message>
    <message>
        <source>%1 questions imported from %2 (%3).</source>
        <translation>%1 Fragen aus %2 importiert (%3).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Left out or changed:</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Weggelassen oder geändert:</translation>
    </message>
    <message>
        <source>The test cannot be written as %1: %2.<byte value="xd"/>
Nothing has been written.</source>
        <translation>Der Test kann nicht als %1 geschrieben werden: %2.<byte value="xd"/>
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The test could not be exported to<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
A file that was there before is unchanged.</source>
        <translation>Der Test konnte nicht exportiert werden nach<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Eine schon vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1 question exported to %2 (%3).</source>
        <translation>%1 Frage nach %2 exportiert (%3).</translation>
    </message>
    <message>
        <source>%1 questions exported to %2 (%3).</source>
        <translation>%1 Fragen nach %2 exportiert (%3).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Left out or moved:</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Weggelassen oder angepasst:</translation>
    </message>
    <message>
        <source>Noting to Preview</source>
        <translation>Nichts zum Ausprobieren</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Datei erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>The question count does not match the test.</source>
        <translation>Die Zahl der Fragen passt nicht zum Test.</translation>
    </message>
    <message>
        <source>The test could not be saved to<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
A file that was there before is unchanged.</source>
        <translation>Der Test konnte nicht gespeichert werden unter<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Eine schon vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is a test file; an export does not write over it.<byte value="xd"/>
Nothing has been written.</source>
        <translation>%1<byte value="xd"/>
ist eine Testdatei; ein Export überschreibt sie nicht.<byte value="xd"/>
Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>ComposerWindow</name>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Possible Answers:</source>
        <translation>Mögliche Antworten:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Points of answer %1</source>
        <translation>Punkte der Antwort %1</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Ready ...</source>
        <translation>Bereit ...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Try Out</source>
        <translation>&amp;Ausprobieren</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print &amp;Key…</source>
        <translation>Lösungs&amp;blatt drucken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Key Previe&amp;w</source>
        <translation>Lösungsblatt-Vo&amp;rschau</translation>
    </message>
    <message>
        <source>Go To Previous Question</source>
        <translation>Zur vorherigen Frage</translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <translation>Zur nächsten Frage</translation>
    </message>
    <message>
        <source>Delete the Current Question</source>
        <translation>Die angezeigte Frage löschen</translation>
    </message>
    <message>
        <source>Save File. Right-click for Menu</source>
        <translation>Datei speichern. Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Gimme Help</source>
        <translation>Hilfe, bitte!</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Points of answer %1: %2</source>
        <translation>Punkte der Antwort %1: %2</translation>
    </message>
    <message>
        <source>A test file holds at most %1 questions, and this test has them all.<byte value="xd"/>
Delete a question before you add another one.</source>
        <translation>Eine Testdatei fasst höchstens %1 Fragen, und dieser Test hat sie alle.<byte value="xd"/>
Löschen Sie eine Frage, bevor Sie eine neue hinzufügen.</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
</context>
<context>
    <name>DialogInterchangeChooser</name>
    <message>
        <source>QTI 2.1 package (*.zip)</source>
        <translation>QTI-2.1-Paket (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Aiken (*.txt)</source>
        <translation>Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>Moodle XML, GIFT, Aiken or QTI 2.1 (*.xml *.gift *.txt *.zip);;All files (*)</source>
        <translation>Moodle XML, GIFT, Aiken oder QTI 2.1 (*.xml *.gift *.txt *.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
</context>
<context>
    <name>FinalReport</name>
    <message>
        <source>Quizzano Compose - Final Report</source>
        <translation>Quizzano Compose - Schlussbericht</translation>
    </message>
    <message>
        <source>Test Title :</source>
        <translation>Testtitel:</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Testtitel</translation>
    </message>
    <message>
        <source>Total Number of Questions :</source>
        <translation>Anzahl der Fragen:</translation>
    </message>
    <message>
        <source>The Greatest Possible Points :</source>
        <translation>Höchstmögliche Punktzahl:</translation>
    </message>
    <message>
        <source>Security :</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>ReEnter Password :</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Additional Notes :</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>Additional notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Test File Name :</source>
        <translation>Testdatei:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Please, enter password to access :</source>
        <translation>Passwort für den Zugriff auf:</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Try Again !</source>
        <translation>Nochmal!</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Max Value is 100</source>
        <translation>Höchstwert ist 100</translation>
    </message>
    <message>
        <source>Only Numbers Please</source>
        <translation>Bitte nur Zahlen</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>You must enter/reenter a password !</source>
        <translation>Sie müssen ein Passwort eingeben und wiederholen!</translation>
    </message>
    <message>
        <source>Different passwords !</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>You must enter a title !</source>
        <translation>Sie müssen einen Titel eingeben!</translation>
    </message>
</context>
<context>
    <name>composer.html</name>
    <message>
        <source>Quizzano Compose - Writing a test</source>
        <translation>Quizzano Compose - Einen Test schreiben</translation>
    </message>
    <message>
        <source>Writing a test with Quizzano Compose</source>
        <translation>Einen Test mit Quizzano Compose schreiben</translation>
    </message>
    <message>
        <source>Quizzano Compose is where you write multiple-choice tests. A test is a list of questions; every question has up to five possible answers, &lt;b&gt;a.&lt;/b&gt; to &lt;b&gt;e.&lt;/b&gt;, and every answer is worth a number of points. Candidates take the test in Quizzano Exam, where they may circle any number of answers of each question.</source>
        <translation>In Quizzano Compose schreiben Sie Multiple-Choice-Tests. Ein Test ist eine Liste von Fragen; jede Frage hat bis zu fünf mögliche Antworten, &lt;b&gt;a.&lt;/b&gt; bis &lt;b&gt;e.&lt;/b&gt;, und jede Antwort ist eine bestimmte Zahl von Punkten wert. Die Prüflinge legen den Test in Quizzano Exam ab und dürfen dort bei jeder Frage beliebig viele Antworten einkreisen.</translation>
    </message>
    <message>
        <source>Questions and answers</source>
        <translation>Fragen und Antworten</translation>
    </message>
    <message>
        <source>The window shows one question at a time. Its number and the number of questions in the test stand at the left (&quot;3. of 7&quot;). Type the question into the large box at the top and the answers into the five boxes below it. A question may hold 256 characters, an answer 150; a line break counts as two characters. Characters that a test file cannot store (for example Chinese characters or emoji) are left out when you paste text.</source>
        <translation>Das Fenster zeigt immer eine Frage. Links stehen ihre Nummer und die Zahl der Fragen im Test („3. von 7“). Schreiben Sie die Frage in das große Feld oben und die Antworten in die fünf Felder darunter. Eine Frage darf 256 Zeichen lang sein, eine Antwort 150; ein Zeilenumbruch zählt als zwei Zeichen. Zeichen, die eine Testdatei nicht speichern kann (etwa chinesische Schriftzeichen oder Emojis), werden beim Einfügen weggelassen.</translation>
    </message>
    <message>
        <source>An answer box that you leave empty is not shown to the candidate, and the exam closes the gap. You do not have to fill the answers in order.</source>
        <translation>Ein Antwortfeld, das Sie leer lassen, sieht der Prüfling nicht, und Quizzano Exam schließt die Lücke. Sie müssen die Antworten nicht der Reihe nach ausfüllen.</translation>
    </message>
    <message>
        <source>Moving between questions</source>
        <translation>Zwischen den Fragen wechseln</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Next (arrow to the right)</source>
        <translation>Weiter (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Keeps the question and shows the next one. On the last question it starts a new, empty question at the end.</source>
        <translation>Behält die Frage und zeigt die nächste. Bei der letzten Frage legt sie am Ende eine neue, leere Frage an.</translation>
    </message>
    <message>
        <source>Back (arrow to the left)</source>
        <translation>Zurück (Pfeil nach links)</translation>
    </message>
    <message>
        <source>Keeps the question and shows the one before it.</source>
        <translation>Behält die Frage und zeigt die vorherige.</translation>
    </message>
    <message>
        <source>Delete (waste bin), or Ctrl+D</source>
        <translation>Löschen (Papierkorb) oder Strg+D</translation>
    </message>
    <message>
        <source>Deletes the question on display after asking you. A test always keeps at least one question.</source>
        <translation>Löscht nach einer Rückfrage die angezeigte Frage. Ein Test behält immer mindestens eine Frage.</translation>
    </message>
    <message>
        <source>A test file holds at most 253 questions. On question 253 Next tells you so and stays where it is; delete a question before you add another one.</source>
        <translation>Eine Testdatei fasst höchstens 253 Fragen. Bei Frage 253 sagt Ihnen Weiter das und bleibt stehen; löschen Sie eine Frage, bevor Sie eine neue hinzufügen.</translation>
    </message>
    <message>
        <source>A new question counts as soon as Next has made it: it is saved with the test even if you leave it empty, unless you delete it.</source>
        <translation>Eine neue Frage zählt, sobald Weiter sie angelegt hat: Sie wird mit dem Test gespeichert, auch wenn Sie sie leer lassen, es sei denn, Sie löschen sie.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The small field beside each answer holds its points. Click it, or reach it with Tab from its answer, and type a whole number from &lt;b&gt;-99&lt;/b&gt; to &lt;b&gt;100&lt;/b&gt;: positive points for a right answer, 0 or less for a wrong one. The field takes three characters.</source>
        <translation>Das kleine Feld neben jeder Antwort enthält ihre Punkte. Klicken Sie darauf oder erreichen Sie es mit Tab von seiner Antwort aus, und geben Sie eine ganze Zahl von &lt;b&gt;-99&lt;/b&gt; bis &lt;b&gt;100&lt;/b&gt; ein: positive Punkte für eine richtige Antwort, 0 oder weniger für eine falsche. Das Feld nimmt drei Zeichen auf.</translation>
    </message>
    <message>
        <source>A value above 100 becomes 100, and the status line says &quot;Max Value is 100&quot;.</source>
        <translation>Ein Wert über 100 wird zu 100, und die Statuszeile meldet „Höchstwert ist 100“.</translation>
    </message>
    <message>
        <source>A character that does not belong in a number is removed again, and the status line says &quot;Only Numbers Please&quot;.</source>
        <translation>Ein Zeichen, das nicht in eine Zahl gehört, wird wieder entfernt, und die Statuszeile meldet „Bitte nur Zahlen“.</translation>
    </message>
    <message>
        <source>A decimal value is rounded to a whole number; an exact half goes to the even number (2.5 gives 2, 3.5 gives 4). A field left empty or holding only &quot;-&quot; counts as 0.</source>
        <translation>Eine Dezimalzahl wird auf eine ganze Zahl gerundet; ein Wert genau in der Mitte geht zur geraden Zahl (2.5 ergibt 2, 3.5 ergibt 4). Ein leeres Feld oder eines, das nur „-“ enthält, zählt als 0.</translation>
    </message>
    <message>
        <source>Points of an empty answer are not kept.</source>
        <translation>Die Punkte einer leeren Antwort werden nicht behalten.</translation>
    </message>
    <message>
        <source>The greatest possible score of the test is the sum of all positive points. A test file holds at most 32767 points in all.</source>
        <translation>Die höchstmögliche Punktzahl des Tests ist die Summe aller positiven Punkte. Eine Testdatei fasst insgesamt höchstens 32767 Punkte.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The first time you save a test, click the Save button (the disk) or use Save As (&lt;b&gt;Ctrl+A&lt;/b&gt;). Save As asks for a file name in the test file dialog (see &lt;a href=&quot;saveas.html&quot;&gt;Save As&lt;/a&gt;) and then shows the &lt;b&gt;final report&lt;/b&gt;:</source>
        <translation>Wenn Sie einen Test zum ersten Mal speichern, klicken Sie auf die Schaltfläche Speichern (die Diskette) oder wählen Sie Speichern unter (&lt;b&gt;Strg+A&lt;/b&gt;). Speichern unter fragt im Testdatei-Dialog nach einem Dateinamen (siehe &lt;a href=&quot;saveas.html&quot;&gt;Speichern unter&lt;/a&gt;) und zeigt dann den &lt;b&gt;Schlussbericht&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test Title&lt;/b&gt; - up to 100 characters, on one line; the exam shows it to the candidate. A test made elsewhere with a longer title keeps its whole title.</source>
        <translation>&lt;b&gt;Testtitel&lt;/b&gt; - bis zu 100 Zeichen in einer Zeile; Quizzano Exam zeigt ihn dem Prüfling. Ein anderswo erstellter Test mit längerem Titel behält seinen ganzen Titel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter Password&lt;/b&gt; and &lt;b&gt;ReEnter Password&lt;/b&gt; - the password of the test, typed twice. The boxes show a star for every character. A test file keeps the first nine characters of the password.</source>
        <translation>&lt;b&gt;Passwort eingeben&lt;/b&gt; und &lt;b&gt;Passwort wiederholen&lt;/b&gt; - das Passwort des Tests, zweimal eingegeben. Die Felder zeigen für jedes Zeichen einen Stern. Eine Testdatei behält die ersten neun Zeichen des Passworts.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Additional Notes&lt;/b&gt; - up to 256 characters, shown in the test file dialog.</source>
        <translation>&lt;b&gt;Anmerkungen&lt;/b&gt; - bis zu 256 Zeichen, die der Testdatei-Dialog zeigt.</translation>
    </message>
    <message>
        <source>Once the test has a file, Save (&lt;b&gt;Ctrl+S&lt;/b&gt;, or the Save button) writes it again to that file at once, without the final report. On a test that has never been saved, and after you have cancelled the final report, &lt;b&gt;Ctrl+S does nothing&lt;/b&gt;: the Save button and Save As then ask for a file name again.</source>
        <translation>Sobald der Test eine Datei hat, schreibt Speichern (&lt;b&gt;Strg+S&lt;/b&gt; oder die Schaltfläche Speichern) ihn sofort wieder in diese Datei, ohne Schlussbericht. Bei einem Test, der noch nie gespeichert wurde, und nachdem Sie den Schlussbericht abgebrochen haben, &lt;b&gt;tut Strg+S nichts&lt;/b&gt;: Die Schaltfläche Speichern und Speichern unter fragen dann wieder nach einem Dateinamen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What the password does, and what it does not do.&lt;/b&gt; The password keeps Quizzano Compose from opening the test without it, so that nobody changes your test in the composer unless they know it. It does &lt;b&gt;not&lt;/b&gt; hide the questions, the answers or their points: the test file is not encrypted, and anyone who has the file can read all of it, the right answers included. Keep the file where candidates cannot reach it before the test.</source>
        <translation>&lt;b&gt;Was das Passwort leistet und was nicht.&lt;/b&gt; Ohne das Passwort öffnet Quizzano Compose den Test nicht; so kann niemand, der es nicht kennt, Ihren Test dort ändern. Es verbirgt aber &lt;b&gt;nicht&lt;/b&gt; die Fragen, die Antworten oder ihre Punkte: Die Testdatei ist nicht verschlüsselt, und wer die Datei hat, kann alles darin lesen, auch die richtigen Antworten. Bewahren Sie die Datei vor dem Test dort auf, wo die Prüflinge nicht herankommen.</translation>
    </message>
    <message>
        <source>The report also shows the number of questions and the greatest possible points. OK writes the file; Cancel closes the report without writing anything.</source>
        <translation>Der Bericht zeigt außerdem die Zahl der Fragen und die höchstmögliche Punktzahl. OK schreibt die Datei; Zurück schließt den Bericht, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>Saving writes a complete new file and only then puts it in the place of the old one, so a save that fails (a full disk, a folder you may not write to) never destroys the previous version. The composer tells you where and why it could not save, and your test stays in the window.</source>
        <translation>Beim Speichern entsteht erst eine vollständige neue Datei, die dann an die Stelle der alten tritt; ein misslungenes Speichern (volles Laufwerk, ein Ordner ohne Schreibrecht) zerstört also nie die vorige Fassung. Quizzano Compose sagt Ihnen, wo und warum es nicht speichern konnte, und Ihr Test bleibt im Fenster.</translation>
    </message>
    <message>
        <source>When you close the program, start a new test or open another one while your test has unsaved changes, the composer asks whether to save them first. If the test has never been saved, it waits until you have completed the final report (or cancelled it) before it goes on.</source>
        <translation>Wenn Sie das Programm schließen, einen neuen Test beginnen oder einen anderen öffnen, während Ihr Test ungespeicherte Änderungen hat, fragt Quizzano Compose zuerst, ob sie gespeichert werden sollen. Wurde der Test noch nie gespeichert, wartet es, bis Sie den Schlussbericht ausgefüllt (oder abgebrochen) haben, bevor es weitermacht.</translation>
    </message>
    <message>
        <source>Opening a test</source>
        <translation>Einen Test öffnen</translation>
    </message>
    <message>
        <source>Open (&lt;b&gt;Ctrl+O&lt;/b&gt;) shows the test file dialog (see &lt;a href=&quot;open.html&quot;&gt;Open&lt;/a&gt;). A test is protected by its password: the composer asks for it before it loads the test. A wrong password may be tried again; Cancel or Esc keeps the test you had. You can also open a test from the exam or from your desktop&apos;s Edit action on a &quot;.tst&quot; file.</source>
        <translation>Öffnen (&lt;b&gt;Strg+O&lt;/b&gt;) zeigt den Testdatei-Dialog (siehe &lt;a href=&quot;open.html&quot;&gt;Öffnen&lt;/a&gt;). Ein Test ist durch sein Passwort geschützt: Quizzano Compose fragt danach, bevor es den Test lädt. Nach einem falschen Passwort können Sie es noch einmal versuchen; Zurück oder Esc behält den Test, den Sie hatten. Sie können einen Test auch aus Quizzano Exam öffnen oder mit der Aktion Bearbeiten Ihres Desktops auf einer „.tst“-Datei.</translation>
    </message>
    <message>
        <source>Trying out the test</source>
        <translation>Den Test ausprobieren</translation>
    </message>
    <message>
        <source>Try Out (&lt;b&gt;Ctrl+T&lt;/b&gt;) starts Quizzano Exam on your test, exactly as a candidate would see it. The exam reads the saved file, so the composer asks you to save unsaved changes first. A test that was never saved has nothing to preview.</source>
        <translation>Ausprobieren (&lt;b&gt;Strg+T&lt;/b&gt;) startet Quizzano Exam mit Ihrem Test, genau so, wie ein Prüfling ihn sähe. Quizzano Exam liest die gespeicherte Datei, deshalb bittet Quizzano Compose Sie, ungespeicherte Änderungen zuerst zu speichern. Ein Test, der noch nie gespeichert wurde, lässt sich nicht ausprobieren.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Everything can be done from the keyboard. A right-click on the Save button opens the menu, whose underlined letters choose its entries.</source>
        <translation>Alles lässt sich mit der Tastatur erledigen. Ein Rechtsklick auf die Schaltfläche Speichern öffnet das Menü; seine unterstrichenen Buchstaben wählen die Einträge.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New test (asks first when your test has unsaved changes)</source>
        <translation>Neuer Test (fragt zuerst, wenn Ihr Test ungespeicherte Änderungen hat)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Open a test</source>
        <translation>Einen Test öffnen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Save, once the test has a file; otherwise nothing</source>
        <translation>Speichern, sobald der Test eine Datei hat; sonst nichts</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Strg+A</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Try Out</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Strg+D</translation>
    </message>
    <message>
        <source>Delete the question on display (asks first, as the Delete button does)</source>
        <translation>Die angezeigte Frage löschen (fragt zuerst, wie die Schaltfläche Löschen)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Strg+I</translation>
    </message>
    <message>
        <source>Import… questions from another format</source>
        <translation>Importieren…: Fragen aus einem anderen Format übernehmen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>Export… the test to another format</source>
        <translation>Exportieren…: den Test in ein anderes Format schreiben</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>Print… the test as the sheet a candidate answers on paper</source>
        <translation>Drucken…: den Test als Bogen drucken, den ein Prüfling auf Papier ausfüllt</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>From a box to the next or the one before: question, answer a, its points, answer b, ... After the last points field Tab reaches the Next and then the Back button (a ring shows which).</source>
        <translation>Von einem Feld zum nächsten oder vorigen: Frage, Antwort a, ihre Punkte, Antwort b, ... Nach dem letzten Punktefeld erreicht Tab die Schaltfläche Weiter und dann Zurück (ein Ring zeigt, welche).</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Eingabetaste, Leertaste</translation>
    </message>
    <message>
        <source>On the Next or Back button: presses it</source>
        <translation>Auf der Schaltfläche Weiter oder Zurück: drückt sie</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>In a question or answer box, or in the notes: a new line</source>
        <translation>In einem Frage- oder Antwortfeld oder in den Anmerkungen: eine neue Zeile</translation>
    </message>
    <message>
        <source>&lt;b&gt;In the final report&lt;/b&gt;</source>
        <translation>&lt;b&gt;Im Schlussbericht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>From a box to the next: title, password, password again, notes</source>
        <translation>Von einem Feld zum nächsten: Titel, Passwort, Passwort wiederholen, Anmerkungen</translation>
    </message>
    <message>
        <source>In the title or a password box: OK</source>
        <translation>Im Titel- oder einem Passwortfeld: OK</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;In the password prompt&lt;/b&gt;</source>
        <translation>&lt;b&gt;In der Passwortabfrage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>While the final report, the password prompt or the test file dialog is showing, the keys of the menu do nothing; Ctrl+A in a box of the final report selects its text.</source>
        <translation>Solange der Schlussbericht, die Passwortabfrage oder der Testdatei-Dialog zu sehen ist, tun die Tasten des Menüs nichts; Strg+A in einem Feld des Schlussberichts markiert dessen Text.</translation>
    </message>
    <message>
        <source>The status line at the bottom tells what a button does when the mouse is over it. Drag the window by any empty spot of its background.</source>
        <translation>Die Statuszeile unten sagt, was eine Schaltfläche tut, wenn die Maus darüber steht. Ziehen Sie das Fenster an einer beliebigen freien Stelle seines Hintergrunds.</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>Auf Papier</translation>
    </message>
    <message>
        <source>The menu&apos;s &lt;b&gt;Print…&lt;/b&gt; (&lt;b&gt;Ctrl+P&lt;/b&gt;) prints the test as it stands, the question on display included, as the sheet a candidate answers with a pen: the title and the notes, a line for the name and the date, and every question with its answers lettered as the exam shows them and a box beside each; no points. &lt;b&gt;Print Key…&lt;/b&gt; prints the answer key instead: each answer&apos;s points beside it, the answers worth more than 0 ticked, and each question&apos;s and the test&apos;s greatest possible points. &lt;b&gt;Print Preview&lt;/b&gt; and &lt;b&gt;Key Preview&lt;/b&gt; show the pages first. The print dialog can also write the pages to a PDF file. Printing changes nothing of your test; a question is never split across two pages.</source>
        <translation>&lt;b&gt;Drucken…&lt;/b&gt; im Menü (&lt;b&gt;Strg+P&lt;/b&gt;) druckt den Test, wie er gerade ist, die angezeigte Frage eingeschlossen, als Bogen, den ein Prüfling mit dem Stift ausfüllt: Titel und Anmerkungen, eine Zeile für Name und Datum und jede Frage mit ihren Antworten, mit Buchstaben wie in der Prüfung und einem Kästchen neben jeder; keine Punkte. &lt;b&gt;Lösungsblatt drucken…&lt;/b&gt; druckt stattdessen das Lösungsblatt: die Punkte neben jeder Antwort, die Antworten mit mehr als 0 Punkten angekreuzt und die höchstmögliche Punktzahl jeder Frage und des Tests. &lt;b&gt;Druckvorschau&lt;/b&gt; und &lt;b&gt;Lösungsblatt-Vorschau&lt;/b&gt; zeigen die Seiten vorher an. Der Druckdialog kann die Seiten auch in eine PDF-Datei schreiben. Drucken ändert nichts an Ihrem Test; eine Frage wird nie auf zwei Seiten verteilt.</translation>
    </message>
    <message>
        <source>Questions from other systems</source>
        <translation>Fragen aus anderen Systemen</translation>
    </message>
    <message>
        <source>The menu&apos;s &lt;b&gt;Import…&lt;/b&gt; (&lt;b&gt;Ctrl+I&lt;/b&gt;) reads a Moodle XML, GIFT, Aiken or QTI 2.1 file (it recognises which). Like Open it first asks whether to save the changes of the test you are working on. The imported questions then become a new test that has not been saved yet: Save asks for a file name, a title and a password. A message tells how many questions were imported and lists everything that was left out or changed, with its place in the file. When the file holds more than a test can (more than five answers, a text too long, a character a test file cannot store, more than 253 questions), the composer names every case and asks whether to import it with these texts cut and replaced.</source>
        <translation>&lt;b&gt;Importieren…&lt;/b&gt; im Menü (&lt;b&gt;Strg+I&lt;/b&gt;) liest eine Datei im Format Moodle XML, GIFT, Aiken oder QTI 2.1 (es erkennt, welches). Wie Öffnen fragt es zuerst, ob die Änderungen des Tests gespeichert werden sollen, an dem Sie arbeiten. Die importierten Fragen werden dann ein neuer, noch nicht gespeicherter Test: Speichern fragt nach einem Dateinamen, einem Titel und einem Passwort. Eine Meldung sagt, wie viele Fragen importiert wurden, und nennt alles, was weggelassen oder geändert wurde, mit seiner Stelle in der Datei. Enthält die Datei mehr, als ein Test fassen kann (mehr als fünf Antworten, einen zu langen Text, ein Zeichen, das eine Testdatei nicht speichern kann, mehr als 253 Fragen), nennt Quizzano Compose jeden Fall und fragt, ob mit diesen Kürzungen und Ersetzungen importiert werden soll.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Export…&lt;/b&gt; (&lt;b&gt;Ctrl+E&lt;/b&gt;) writes the test as it stands, question on display included, in the format its name ends in, or without one in the format of the file type you choose (whose extension is added): a QTI 2.1 package (.zip) keeps every text and every point exactly; Moodle XML (.xml) and GIFT (.gift) give each answer its share of the question&apos;s positive points as a percentage from the list Moodle accepts, and the message names every answer whose value moved; Aiken (.txt) keeps only questions with exactly one right answer, and no points. Your test itself is not changed or saved by an export.</source>
        <translation>&lt;b&gt;Exportieren…&lt;/b&gt; (&lt;b&gt;Strg+E&lt;/b&gt;) schreibt den Test, wie er gerade ist, die angezeigte Frage eingeschlossen, im Format der Endung seines Namens, oder ohne Endung im Format des gewählten Dateityps (dessen Endung angehängt wird): Ein QTI-2.1-Paket (.zip) bewahrt jeden Text und jeden Punkt genau; Moodle XML (.xml) und GIFT (.gift) geben jeder Antwort ihren Anteil an den positiven Punkten der Frage als Prozentsatz aus der Liste, die Moodle annimmt, und die Meldung nennt jede Antwort, deren Wert sich verschoben hat; Aiken (.txt) behält nur Fragen mit genau einer richtigen Antwort, und keine Punkte. Ihr Test selbst wird durch einen Export weder geändert noch gespeichert.</translation>
    </message>
    <message>
        <source>The command-line tool &lt;b&gt;quizzano&lt;/b&gt;, installed beside the composer, moves questions between Quizzano tests and the formats that learning platforms and other tools use:</source>
        <translation>Das Kommandozeilenwerkzeug &lt;b&gt;quizzano&lt;/b&gt;, das neben Quizzano Compose installiert ist, überträgt Fragen zwischen Quizzano-Tests und den Formaten, die Lernplattformen und andere Werkzeuge verwenden:</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano import&lt;/b&gt; &lt;i&gt;file&lt;/i&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;b&gt;--password&lt;/b&gt; &lt;i&gt;password&lt;/i&gt; makes a test from a Moodle XML, GIFT, Aiken or QTI 2.1 file (it recognises which). Multiple-choice and true/false questions are taken; a percentage becomes that many points (50% gives 50 points, -100% gives -99). HTML becomes plain text. Everything else (essays, short answers, matching, feedback, pictures) is listed with its place in the file. When a text would have to change (more than five answers, a text too long, a character a test file cannot store, more than 253 questions) nothing is written and every case is named; &lt;b&gt;--lossy&lt;/b&gt; cuts and replaces instead and lists every change.</source>
        <translation>&lt;b&gt;quizzano import&lt;/b&gt; &lt;i&gt;Datei&lt;/i&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;b&gt;--password&lt;/b&gt; &lt;i&gt;Passwort&lt;/i&gt; macht einen Test aus einer Datei im Format Moodle XML, GIFT, Aiken oder QTI 2.1 (es erkennt, welches). Multiple-Choice- und Wahr/Falsch-Fragen werden übernommen; ein Prozentsatz wird zu ebenso vielen Punkten (50 % ergibt 50 Punkte, -100 % ergibt -99). HTML wird zu reinem Text. Alles andere (Freitextfragen, Kurzantworten, Zuordnungsfragen, Feedback, Bilder) wird mit seiner Stelle in der Datei aufgeführt. Müsste ein Text geändert werden (mehr als fünf Antworten, ein zu langer Text, ein Zeichen, das eine Testdatei nicht speichern kann, mehr als 253 Fragen), wird nichts geschrieben und jeder Fall genannt; &lt;b&gt;--lossy&lt;/b&gt; kürzt und ersetzt stattdessen und führt jede Änderung auf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano export&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;file&lt;/i&gt; writes the test as a QTI 2.1 package (&lt;i&gt;.zip&lt;/i&gt;, keeping every text and point exactly), as Moodle XML (&lt;i&gt;.xml&lt;/i&gt;) or GIFT (&lt;i&gt;.gift&lt;/i&gt;), where each answer&apos;s points become its share of the question&apos;s positive points as a percentage from the list Moodle accepts (every answer whose value moved is named), or with &lt;b&gt;--format aiken&lt;/b&gt; as Aiken, which keeps only questions with exactly one right answer and no points.</source>
        <translation>&lt;b&gt;quizzano export&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;Datei&lt;/i&gt; schreibt den Test als QTI-2.1-Paket (&lt;i&gt;.zip&lt;/i&gt;, das jeden Text und jeden Punkt genau bewahrt), als Moodle XML (&lt;i&gt;.xml&lt;/i&gt;) oder GIFT (&lt;i&gt;.gift&lt;/i&gt;), wobei die Punkte jeder Antwort zu ihrem Anteil an den positiven Punkten der Frage werden, als Prozentsatz aus der Liste, die Moodle annimmt (jede Antwort, deren Wert sich verschoben hat, wird genannt), oder mit &lt;b&gt;--format aiken&lt;/b&gt; als Aiken, das nur Fragen mit genau einer richtigen Antwort und keine Punkte behält.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano variant&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;new.tst&lt;/i&gt; &lt;b&gt;--shuffle-answers&lt;/b&gt; &lt;b&gt;--shuffle-questions&lt;/b&gt; &lt;b&gt;--pick&lt;/b&gt; &lt;i&gt;K&lt;/i&gt; &lt;b&gt;--seed&lt;/b&gt; &lt;i&gt;N&lt;/i&gt; writes a shuffled variant of a test with the same password; the same seed always gives the same variant.</source>
        <translation>&lt;b&gt;quizzano variant&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;neu.tst&lt;/i&gt; &lt;b&gt;--shuffle-answers&lt;/b&gt; &lt;b&gt;--shuffle-questions&lt;/b&gt; &lt;b&gt;--pick&lt;/b&gt; &lt;i&gt;K&lt;/i&gt; &lt;b&gt;--seed&lt;/b&gt; &lt;i&gt;N&lt;/i&gt; schreibt eine gemischte Variante eines Tests mit demselben Passwort; derselbe Startwert (seed) ergibt immer dieselbe Variante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano&lt;/b&gt; &lt;i&gt;command&lt;/i&gt; &lt;b&gt;--help&lt;/b&gt; tells more.</source>
        <translation>&lt;b&gt;quizzano&lt;/b&gt; &lt;i&gt;Befehl&lt;/i&gt; &lt;b&gt;--help&lt;/b&gt; sagt mehr.</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>The menu, as the right-click on the Save button opens it: Print Key…, Print Preview and Key Preview are in it</source>
        <translation>Das Menü, wie es der Rechtsklick auf die Schaltfläche Speichern öffnet: Lösungsblatt drucken…, Druckvorschau und Lösungsblatt-Vorschau stehen darin</translation>
    </message>
</context>
</TS>
