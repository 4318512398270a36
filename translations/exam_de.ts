<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExamAttempt</name>
    <message>
        <source> is not a Test File!</source>
        <translation> ist keine Testdatei!</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a test.
%2</source>
        <translation>%1 kann nicht als Test geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>%1 cannot be read.
%2</source>
        <translation>%1 kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>It is being written just now; try again in a moment.</source>
        <translation>Die Datei wird gerade geschrieben; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 cannot be taken: its header counts %2 questions, and a test holds 0 to %3.</source>
        <translation>Mit %1 lässt sich kein Test ablegen: Laut Dateikopf hat der Test %2 Fragen, möglich sind 0 bis %3.</translation>
    </message>
    <message>
        <source>The test file cannot be read any more.
%1</source>
        <translation>Die Testdatei kann nicht mehr gelesen werden.
%1</translation>
    </message>
    <message>
        <source>The test file has been changed while you were taking the test, so its questions cannot be read as they were any more. The test ends here, with the answers you have given.</source>
        <translation>Die Testdatei wurde geändert, während Sie den Test abgelegt haben; ihre Fragen lassen sich deshalb nicht mehr so lesen, wie sie waren. Der Test endet hier, mit den Antworten, die Sie gegeben haben.</translation>
    </message>
    <message>
        <source>This test file is damaged: its record %1 holds question number %2, but the test counts %3 questions. The test ends here.</source>
        <translation>Diese Testdatei ist beschädigt: Datensatz %1 enthält die Frage Nummer %2, der Test hat aber %3 Fragen. Der Test endet hier.</translation>
    </message>
    <message>
        <source>This test file is damaged: its record %1 holds question number %2, which does not follow question %3. The test ends here.</source>
        <translation>Diese Testdatei ist beschädigt: Datensatz %1 enthält die Frage Nummer %2, die nicht auf Frage %3 folgt. Der Test endet hier.</translation>
    </message>
</context>
<context>
    <name>ExamReading</name>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Frage %1 von %2: %3</translation>
    </message>
    <message>
        <source>Quizzano Exam: %1 - %2</source>
        <translation>Quizzano Exam: %1 - %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>richtige Antwort</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>falsche Antwort</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
</context>
<context>
    <name>ExamTexts</name>
    <message>
        <source>       Q u i z z a n o  Exam : </source>
        <translation>       Q u i z z a n o  Exam: </translation>
    </message>
    <message>
        <source>Incognito</source>
        <translation>Inkognito</translation>
    </message>
</context>
<context>
    <name>ExamWindow</name>
    <message>
        <source>Quizzano Exam</source>
        <translation>Quizzano Exam</translation>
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
        <source>Question No</source>
        <translation>Frage Nr.</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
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
        <source>End</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Dbl-click to open another test file or right-click to edit the current one.</source>
        <translation>Doppelklick öffnet eine andere Testdatei, Rechtsklick bearbeitet die aktuelle.</translation>
    </message>
    <message>
        <source>Open another test or edit this one</source>
        <translation>Anderen Test öffnen oder diesen bearbeiten</translation>
    </message>
    <message>
        <source>Edit this test</source>
        <translation>Diesen Test bearbeiten</translation>
    </message>
    <message>
        <source>The composer could not be started:
%1</source>
        <translation>Quizzano Compose konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Result not recorded</source>
        <translation>Ergebnis nicht eingetragen</translation>
    </message>
    <message>
        <source>Your result could not be written to the results file
%1

%2

Retry writes it again; Cancel goes on without recording it.</source>
        <translation>Ihr Ergebnis konnte nicht in die Ergebnisdatei geschrieben werden:
%1

%2

„Wiederholen“ schreibt es noch einmal; „Abbrechen“ macht weiter, ohne es einzutragen.</translation>
    </message>
    <message>
        <source>Your result was not recorded in %1.</source>
        <translation>Ihr Ergebnis wurde nicht in %1 eingetragen.</translation>
    </message>
    <message>
        <source>Your result was added to %1.</source>
        <translation>Ihr Ergebnis wurde in %1 eingetragen.</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, tut mir leid</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Quizzano Exam</source>
        <translation>Quizzano Exam</translation>
    </message>
    <message>
        <source>Please, enter simple user name :</source>
        <translation>Ihr Benutzername, bitte:</translation>
    </message>
    <message>
        <source>User name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Total Number of Questions:</source>
        <translation>Gesamtzahl der Fragen:</translation>
    </message>
    <message>
        <source>The Greatest Possible Points:</source>
        <translation>Höchstmögliche Punktzahl:</translation>
    </message>
    <message>
        <source>You Scored:</source>
        <translation>Ihre Punktzahl:</translation>
    </message>
    <message>
        <source>Calculated by Percent:</source>
        <translation>In Prozent:</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Richtige Antworten:</translation>
    </message>
    <message>
        <source>Incorrect Answers:</source>
        <translation>Falsche Antworten:</translation>
    </message>
    <message>
        <source>Help (not available here)</source>
        <translation>Hilfe (hier nicht verfügbar)</translation>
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
        <source>Hey </source>
        <translation>Hi </translation>
    </message>
    <message>
        <source>You&apos;ve just finished </source>
        <translation>Gerade geschafft: </translation>
    </message>
    <message>
        <source>And here are your ...</source>
        <translation>Und hier ist Ihr ...</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Prints your results or saves them as a PDF file</source>
        <translation>Druckt Ihre Ergebnisse oder speichert sie als PDF-Datei</translation>
    </message>
    <message>
        <source>Print your results or save them as a PDF file (Ctrl+P)</source>
        <translation>Ihre Ergebnisse drucken oder als PDF-Datei speichern (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>* Note:      Use the Back and Next buttons to review the questions and answers.</source>
        <translation>* Hinweis:  Mit Zurück und Weiter sehen Sie Fragen und Antworten noch einmal durch.</translation>
    </message>
    <message>
        <source>* Legend:  The circled answers are those you&apos;ve chosen.</source>
        <translation>* Legende:  Eingekreist sind die Antworten, die Sie gewählt haben.</translation>
    </message>
    <message>
        <source>The answers marked with         are correct and these marked with        aren&apos;t.</source>
        <translation>Die mit         markierten Antworten sind richtig, die mit        markierten nicht.</translation>
    </message>
    <message>
        <source>If you notice an answer which isn&apos;t circled but marked with         don&apos;t wonder - this is an answer which you&apos;ve not chosen but you had to.</source>
        <translation>Ist eine Antwort nicht eingekreist, aber mit         markiert, wundern Sie sich nicht – diese Antwort hätten Sie wählen müssen.</translation>
    </message>
    <message>
        <source>The answers marked with a green tick are correct and these marked with a red cross aren&apos;t.</source>
        <translation>Die mit einem grünen Haken markierten Antworten sind richtig, die mit einem roten Kreuz markierten nicht.</translation>
    </message>
    <message>
        <source>If you notice an answer which isn&apos;t circled but marked with a green tick don&apos;t wonder - this is an answer which you&apos;ve not chosen but you had to.</source>
        <translation>Ist eine Antwort nicht eingekreist, aber mit einem grünen Haken markiert, wundern Sie sich nicht – diese Antwort hätten Sie wählen müssen.</translation>
    </message>
</context>
<context>
    <name>ResultsSheet</name>
    <message>
        <source>The test file has changed or cannot be read since the test was taken: the questions below are the ones it still holds.</source>
        <translation>Die Testdatei wurde seit dem Test geändert oder kann nicht mehr gelesen werden: Unten stehen die Fragen, die sie noch enthält.</translation>
    </message>
</context>
<context>
    <name>ScrollingLabel</name>
    <message>
        <source>More text</source>
        <translation>Weiterer Text</translation>
    </message>
</context>
<context>
    <name>exam.html</name>
    <message>
        <source>Taking a test in Quizzano Exam</source>
        <translation>Einen Test ablegen mit Quizzano Exam</translation>
    </message>
    <message>
        <source>Taking a test</source>
        <translation>Einen Test ablegen</translation>
    </message>
    <message>
        <source>Quizzano Exam shows a multiple-choice test one question at a time. Every question has up to five answers, lettered &lt;b&gt;a.&lt;/b&gt; to &lt;b&gt;e.&lt;/b&gt;, and any number of them may be right: choose every answer you think is correct, and none that you think is wrong. Each answer is worth its own points; wrong answers can cost points.</source>
        <translation>Quizzano Exam zeigt einen Multiple-Choice-Test Frage für Frage. Jede Frage hat bis zu fünf Antworten, bezeichnet mit &lt;b&gt;a.&lt;/b&gt; bis &lt;b&gt;e.&lt;/b&gt;, und beliebig viele davon können richtig sein: Wählen Sie jede Antwort, die Sie für richtig halten, und keine, die Sie für falsch halten. Jede Antwort hat ihre eigenen Punkte; falsche Antworten können Punkte kosten.</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Open a test file (&lt;code&gt;.tst&lt;/code&gt;) from your desktop, or start the exam and pick the test in the file dialog: select a file to see its title, number of questions, total points and notes, then press &lt;b&gt;OK&lt;/b&gt;. &lt;b&gt;Exit&lt;/b&gt; in that first dialog closes the program.</source>
        <translation>Öffnen Sie eine Testdatei (&lt;code&gt;.tst&lt;/code&gt;) auf Ihrem Desktop, oder starten Sie Quizzano Exam und wählen Sie den Test im Testdatei-Dialog: Markieren Sie eine Datei, um ihren Titel, die Zahl der Fragen, die Gesamtpunktzahl und die Anmerkungen zu sehen, und drücken Sie dann &lt;b&gt;OK&lt;/b&gt;. &lt;b&gt;Beenden&lt;/b&gt; in diesem ersten Dialog schließt das Programm.</translation>
    </message>
    <message>
        <source>Before the first question the exam asks for your user name (up to 15 characters). Press &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;OK&lt;/b&gt; to go on; &lt;b&gt;Esc&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; or an empty box takes the test as &lt;i&gt;Incognito&lt;/i&gt;. Your name and the test title stand in the caption bar.</source>
        <translation>Vor der ersten Frage fragt das Programm nach Ihrem Benutzernamen (bis zu 15 Zeichen). Drücken Sie die &lt;b&gt;Eingabetaste&lt;/b&gt; oder &lt;b&gt;OK&lt;/b&gt;, um fortzufahren; mit &lt;b&gt;Esc&lt;/b&gt;, &lt;b&gt;Anonym&lt;/b&gt; oder einem leeren Feld legen Sie den Test als &lt;i&gt;Inkognito&lt;/i&gt; ab. Ihr Name und der Titel des Tests stehen in der Titelleiste.</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Click the letter of an answer to circle it; click it again to remove the circle. Your choices on a question are kept when you move to another one, and you can come back and change them at any time until you finish.</source>
        <translation>Klicken Sie auf den Buchstaben einer Antwort, um sie einzukreisen; ein weiterer Klick entfernt den Kreis. Ihre Auswahl bei einer Frage bleibt erhalten, wenn Sie zu einer anderen wechseln, und bis zum Schluss können Sie jederzeit zurückkehren und sie ändern.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Next&lt;/b&gt; button (bottom right) goes to the following question and &lt;b&gt;Back&lt;/b&gt; to the one before. The word &lt;i&gt;End&lt;/i&gt; beside Next marks the last question: Next on it finishes the test at once, whatever you have chosen.</source>
        <translation>Die Schaltfläche &lt;b&gt;Weiter&lt;/b&gt; (unten rechts) führt zur nächsten Frage, &lt;b&gt;Zurück&lt;/b&gt; zur vorigen. Das Wort &lt;i&gt;Ziel&lt;/i&gt; neben Weiter kennzeichnet die letzte Frage: Weiter beendet dort sofort den Test, ganz gleich, was Sie gewählt haben.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>The whole test can be taken from the keyboard, and with a screen reader: each answer reads as a check box named by its letter and text, checked when it is circled, and each new question is read with its number.</source>
        <translation>Der ganze Test lässt sich mit der Tastatur ablegen, auch mit einem Bildschirmleser: Jede Antwort wird als Kontrollkästchen mit ihrem Buchstaben und Text vorgelesen, angekreuzt, wenn sie eingekreist ist, und jede neue Frage wird mit ihrer Nummer vorgelesen.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Page Up, Up arrow, Right arrow</source>
        <translation>Bild auf, Pfeil nach oben, Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Page Down, Down arrow, Left arrow</source>
        <translation>Bild ab, Pfeil nach unten, Pfeil nach links</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorige Frage</translation>
    </message>
    <message>
        <source>A to E, or 1 to 5 (also on the keypad)</source>
        <translation>A bis E oder 1 bis 5 (auch auf dem Ziffernblock)</translation>
    </message>
    <message>
        <source>Circle or uncircle that answer</source>
        <translation>Diese Antwort einkreisen oder den Kreis entfernen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Open another test</source>
        <translation>Einen anderen Test öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Edit this test in Quizzano Compose (the author&apos;s password is asked)</source>
        <translation>Diesen Test in Quizzano Compose bearbeiten (das Passwort des Autors wird abgefragt)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>On the results page: print your results or save them as a PDF file</source>
        <translation>Auf der Ergebnisseite: Ihre Ergebnisse drucken oder als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Leave the exam</source>
        <translation>Quizzano Exam verlassen</translation>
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
        <source>&lt;b&gt;In the name prompt&lt;/b&gt;</source>
        <translation>&lt;b&gt;In der Namensabfrage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Cancel (the test is taken as &lt;i&gt;Incognito&lt;/i&gt;)</source>
        <translation>Anonym (der Test wird als &lt;i&gt;Inkognito&lt;/i&gt; abgelegt)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>After the last question the results page shows how many questions the test has, the greatest possible points, your score, your score as a percentage of the greatest possible points (0.00% for a score of zero or less) and how many of the answers you chose were correct and incorrect. The counts are of answers, not of questions: two chosen answers on one question count twice.</source>
        <translation>Nach der letzten Frage zeigt die Ergebnisseite, wie viele Fragen der Test hat, die höchstmögliche Punktzahl, Ihre Punktzahl, Ihre Punktzahl in Prozent der höchstmöglichen (0,00% bei null Punkten oder weniger) und wie viele der gewählten Antworten richtig und falsch waren. Gezählt werden Antworten, nicht Fragen: Zwei gewählte Antworten bei einer Frage zählen doppelt.</translation>
    </message>
    <message>
        <source>Recording results (for teachers)</source>
        <translation>Ergebnisse erfassen (für Lehrkräfte)</translation>
    </message>
    <message>
        <source>The exam records nothing unless you ask it to. To collect a class&apos;s results, create the results file beside the test once, with &lt;code&gt;quizzano results init geography.tst&lt;/code&gt;: it makes &lt;code&gt;geography.tst.results.csv&lt;/code&gt;, and every exam of that test then adds a row to it when the candidate reaches the results page (or start the exam with &lt;code&gt;QuizzanE --results class.csv geography.tst&lt;/code&gt; to record into &lt;code&gt;class.csv&lt;/code&gt;). The results page then says in one line where the result went; when the file cannot be written, a message says why and offers Retry. &lt;code&gt;quizzano results geography.tst.results.csv&lt;/code&gt; reports on the class: every attempt, the mean and median percentage, and per question what was circled, how hard it was and which questions deserve a second look.</source>
        <translation>Quizzano Exam erfasst nichts, solange Sie es nicht verlangen. Um die Ergebnisse einer Klasse zu sammeln, legen Sie einmal neben dem Test die Ergebnisdatei an, mit &lt;code&gt;quizzano results init geography.tst&lt;/code&gt;: Das erzeugt &lt;code&gt;geography.tst.results.csv&lt;/code&gt;, und jede Prüfung mit diesem Test fügt ihr eine Zeile hinzu, sobald der Prüfling die Ergebnisseite erreicht (oder starten Sie das Programm mit &lt;code&gt;QuizzanE --results class.csv geography.tst&lt;/code&gt;, um in &lt;code&gt;class.csv&lt;/code&gt; zu erfassen). Die Ergebnisseite sagt dann in einer Zeile, wo das Ergebnis eingetragen wurde; lässt sich die Datei nicht schreiben, nennt eine Meldung den Grund und bietet „Wiederholen“ an. &lt;code&gt;quizzano results geography.tst.results.csv&lt;/code&gt; berichtet über die Klasse: jeden Versuch, Mittelwert und Median der Prozentwerte und je Frage, was eingekreist wurde, wie schwer sie war und welche Fragen einen zweiten Blick verdienen.</translation>
    </message>
    <message>
        <source>Reviewing your answers</source>
        <translation>Ihre Antworten durchsehen</translation>
    </message>
    <message>
        <source>From the results page, &lt;b&gt;Back&lt;/b&gt; shows the last question again and you can step through the whole test. Nothing can be changed any more. Your choices are still circled, and:</source>
        <translation>Auf der Ergebnisseite zeigt &lt;b&gt;Zurück&lt;/b&gt; noch einmal die letzte Frage, und Sie können den ganzen Test durchgehen. Ändern lässt sich nichts mehr. Ihre Auswahl ist weiter eingekreist, und:</translation>
    </message>
    <message>
        <source>a &lt;b&gt;green tick&lt;/b&gt; marks every answer that is worth points, whether you chose it or not; an answer with a tick but without a circle is one you should have chosen;</source>
        <translation>ein &lt;b&gt;grüner Haken&lt;/b&gt; kennzeichnet jede Antwort, die Punkte wert ist, ob Sie sie gewählt haben oder nicht; eine Antwort mit Haken, aber ohne Kreis hätten Sie wählen sollen;</translation>
    </message>
    <message>
        <source>a &lt;b&gt;red cross&lt;/b&gt; marks an answer you chose that is worth nothing or costs points;</source>
        <translation>ein &lt;b&gt;rotes Kreuz&lt;/b&gt; kennzeichnet eine gewählte Antwort, die nichts wert ist oder Punkte kostet;</translation>
    </message>
    <message>
        <source>the small figure below the letter is what the marked answer is worth.</source>
        <translation>die kleine Zahl unter dem Buchstaben ist der Wert der gekennzeichneten Antwort.</translation>
    </message>
    <message>
        <source>Next on the last question brings the results page back.</source>
        <translation>Weiter bei der letzten Frage bringt die Ergebnisseite zurück.</translation>
    </message>
    <message>
        <source>The mascot</source>
        <translation>Das Maskottchen</translation>
    </message>
    <message>
        <source>Double-click the mascot at the bottom left to open another test (your name is asked again). Right-click it to open the test you are taking in Quizzano Compose, to edit it.</source>
        <translation>Doppelklicken Sie unten links auf das Maskottchen, um einen anderen Test zu öffnen (Ihr Name wird erneut abgefragt). Mit einem Rechtsklick darauf öffnen Sie den Test, den Sie gerade ablegen, zum Bearbeiten in Quizzano Compose.</translation>
    </message>
    <message>
        <source>Moving and closing the window</source>
        <translation>Das Fenster verschieben und schließen</translation>
    </message>
    <message>
        <source>Drag the window by its caption bar, or by the results page while it is shown. The buttons at the top right are Help, Minimise and Exit.</source>
        <translation>Ziehen Sie das Fenster an seiner Titelleiste oder, solange sie angezeigt wird, an der Ergebnisseite. Die Schaltflächen oben rechts sind Hilfe, Minimieren und Beenden.</translation>
    </message>
    <message>
        <source>Space, Shift+Space</source>
        <translation>Leertaste, Umschalt+Leertaste</translation>
    </message>
    <message>
        <source>Scroll a question or an answer too long for its place down or up</source>
        <translation>Eine Frage oder Antwort, die für ihren Platz zu lang ist, nach unten oder oben rollen</translation>
    </message>
</context>
</TS>
