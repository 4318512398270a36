<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ExamAttempt</name>
    <message>
        <source> is not a Test File!</source>
        <translation> n&apos;est pas un fichier de test&#xa0;!</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a test.
%2</source>
        <translation>%1 ne peut pas être ouvert comme test.
%2</translation>
    </message>
    <message>
        <source>%1 cannot be read.
%2</source>
        <translation>%1 ne peut pas être lu.
%2</translation>
    </message>
    <message>
        <source>It is being written just now; try again in a moment.</source>
        <translation>Le fichier est en cours d&apos;écriture&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 cannot be taken: its header counts %2 questions, and a test holds 0 to %3.</source>
        <translation>%1 ne peut pas être passé&#xa0;: son en-tête annonce %2 questions, alors qu&apos;un test en compte de 0 à %3.</translation>
    </message>
    <message>
        <source>The test file cannot be read any more.
%1</source>
        <translation>Le fichier de test ne peut plus être lu.
%1</translation>
    </message>
    <message>
        <source>The test file has been changed while you were taking the test, so its questions cannot be read as they were any more. The test ends here, with the answers you have given.</source>
        <translation>Le fichier de test a été modifié pendant que vous passiez le test&#xa0;: ses questions ne peuvent plus être lues telles qu&apos;elles étaient. Le test s&apos;arrête ici, avec les réponses que vous avez données.</translation>
    </message>
    <message>
        <source>This test file is damaged: its record %1 holds question number %2, but the test counts %3 questions. The test ends here.</source>
        <translation>Ce fichier de test est endommagé&#xa0;: son enregistrement %1 contient la question numéro %2, alors que le test compte %3 questions. Le test s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>This test file is damaged: its record %1 holds question number %2, which does not follow question %3. The test ends here.</source>
        <translation>Ce fichier de test est endommagé&#xa0;: son enregistrement %1 contient la question numéro %2, qui ne suit pas la question %3. Le test s&apos;arrête ici.</translation>
    </message>
</context>
<context>
    <name>ExamReading</name>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Question %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Quizzano Exam: %1 - %2</source>
        <translation>Quizzano Exam&#xa0;: %1 - %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choisie</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non choisie</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>réponse juste</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>réponse fausse</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
</context>
<context>
    <name>ExamTexts</name>
    <message>
        <source>       Q u i z z a n o  Exam : </source>
        <translation>       Q u i z z a n o  Exam&#xa0;: </translation>
    </message>
    <message>
        <source>Incognito</source>
        <translation>Incognito</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Question No</source>
        <translation>Question n°</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Dbl-click to open another test file or right-click to edit the current one.</source>
        <translation>Double-clic pour ouvrir un autre fichier de test, clic droit pour modifier celui-ci.</translation>
    </message>
    <message>
        <source>Open another test or edit this one</source>
        <translation>Ouvrir un autre test ou modifier celui-ci</translation>
    </message>
    <message>
        <source>Edit this test</source>
        <translation>Modifier ce test</translation>
    </message>
    <message>
        <source>The composer could not be started:
%1</source>
        <translation>Quizzano Compose n&apos;a pas pu être lancé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Result not recorded</source>
        <translation>Résultat non enregistré</translation>
    </message>
    <message>
        <source>Your result could not be written to the results file
%1

%2

Retry writes it again; Cancel goes on without recording it.</source>
        <translation>Votre résultat n&apos;a pas pu être écrit dans le fichier de résultats
%1

%2

«&#xa0;Réessayer&#xa0;» l&apos;écrit de nouveau&#xa0;; «&#xa0;Annuler&#xa0;» continue sans l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Your result was not recorded in %1.</source>
        <translation>Résultat non enregistré dans %1.</translation>
    </message>
    <message>
        <source>Your result was added to %1.</source>
        <translation>Votre résultat a été ajouté à %1.</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, désolé</translation>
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
        <translation>Saisissez un nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User name :</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Nombre total de questions&#xa0;:</translation>
    </message>
    <message>
        <source>The Greatest Possible Points:</source>
        <translation>Maximum de points possible&#xa0;:</translation>
    </message>
    <message>
        <source>You Scored:</source>
        <translation>Votre score&#xa0;:</translation>
    </message>
    <message>
        <source>Calculated by Percent:</source>
        <translation>En pourcentage&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Réponses justes&#xa0;:</translation>
    </message>
    <message>
        <source>Incorrect Answers:</source>
        <translation>Réponses fausses&#xa0;:</translation>
    </message>
    <message>
        <source>Help (not available here)</source>
        <translation>Aide (non disponible ici)</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Hey </source>
        <translation>Hé </translation>
    </message>
    <message>
        <source>You&apos;ve just finished </source>
        <translation>Vous venez de finir </translation>
    </message>
    <message>
        <source>And here are your ...</source>
        <translation>Et voici votre ...</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>Prints your results or saves them as a PDF file</source>
        <translation>Imprime vos résultats ou les enregistre dans un fichier PDF</translation>
    </message>
    <message>
        <source>Print your results or save them as a PDF file (Ctrl+P)</source>
        <translation>Imprimer vos résultats ou les enregistrer dans un fichier PDF (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>* Note:      Use the Back and Next buttons to review the questions and answers.</source>
        <translation>* Remarque&#xa0;:  Précédent et Suivant vous permettent de revoir questions et réponses.</translation>
    </message>
    <message>
        <source>* Legend:  The circled answers are those you&apos;ve chosen.</source>
        <translation>* Légende&#xa0;:  Les réponses entourées sont celles que vous avez choisies.</translation>
    </message>
    <message>
        <source>The answers marked with         are correct and these marked with        aren&apos;t.</source>
        <translation>Les réponses marquées         sont justes, celles marquées        ne le sont pas.</translation>
    </message>
    <message>
        <source>If you notice an answer which isn&apos;t circled but marked with         don&apos;t wonder - this is an answer which you&apos;ve not chosen but you had to.</source>
        <translation>Ne vous étonnez pas si une réponse non entourée est marquée        &#xa0;: c&apos;est une réponse que vous auriez dû choisir.</translation>
    </message>
    <message>
        <source>The answers marked with a green tick are correct and these marked with a red cross aren&apos;t.</source>
        <translation>Les réponses marquées d&apos;une coche verte sont justes, celles marquées d&apos;une croix rouge ne le sont pas.</translation>
    </message>
    <message>
        <source>If you notice an answer which isn&apos;t circled but marked with a green tick don&apos;t wonder - this is an answer which you&apos;ve not chosen but you had to.</source>
        <translation>Ne vous étonnez pas si une réponse non entourée est marquée d&apos;une coche verte&#xa0;: c&apos;est une réponse que vous auriez dû choisir.</translation>
    </message>
</context>
<context>
    <name>ResultsSheet</name>
    <message>
        <source>The test file has changed or cannot be read since the test was taken: the questions below are the ones it still holds.</source>
        <translation>Le fichier de test a été modifié depuis le passage du test ou ne peut plus être lu&#xa0;: les questions ci-dessous sont celles qu&apos;il contient encore.</translation>
    </message>
</context>
<context>
    <name>ScrollingLabel</name>
    <message>
        <source>More text</source>
        <translation>Suite du texte</translation>
    </message>
</context>
<context>
    <name>exam.html</name>
    <message>
        <source>Taking a test in Quizzano Exam</source>
        <translation>Passer un test avec Quizzano Exam</translation>
    </message>
    <message>
        <source>Taking a test</source>
        <translation>Passer un test</translation>
    </message>
    <message>
        <source>Quizzano Exam shows a multiple-choice test one question at a time. Every question has up to five answers, lettered &lt;b&gt;a.&lt;/b&gt; to &lt;b&gt;e.&lt;/b&gt;, and any number of them may be right: choose every answer you think is correct, and none that you think is wrong. Each answer is worth its own points; wrong answers can cost points.</source>
        <translation>Quizzano Exam présente un test à choix multiples, une question à la fois. Chaque question a jusqu&apos;à cinq réponses, repérées de &lt;b&gt;a.&lt;/b&gt; à &lt;b&gt;e.&lt;/b&gt;, et plusieurs d&apos;entre elles peuvent être justes&#xa0;: choisissez chaque réponse que vous pensez juste, et aucune de celles que vous pensez fausses. Chaque réponse vaut ses propres points&#xa0;; une réponse fausse peut coûter des points.</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Open a test file (&lt;code&gt;.tst&lt;/code&gt;) from your desktop, or start the exam and pick the test in the file dialog: select a file to see its title, number of questions, total points and notes, then press &lt;b&gt;OK&lt;/b&gt;. &lt;b&gt;Exit&lt;/b&gt; in that first dialog closes the program.</source>
        <translation>Ouvrez un fichier de test (&lt;code&gt;.tst&lt;/code&gt;) depuis votre bureau, ou lancez Quizzano Exam et choisissez le test dans la boîte de dialogue des fichiers de test&#xa0;: sélectionnez un fichier pour voir son titre, son nombre de questions, son total de points et ses remarques, puis appuyez sur &lt;b&gt;OK&lt;/b&gt;. &lt;b&gt;Quitter&lt;/b&gt; dans cette première boîte de dialogue ferme le programme.</translation>
    </message>
    <message>
        <source>Before the first question the exam asks for your user name (up to 15 characters). Press &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;OK&lt;/b&gt; to go on; &lt;b&gt;Esc&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; or an empty box takes the test as &lt;i&gt;Incognito&lt;/i&gt;. Your name and the test title stand in the caption bar.</source>
        <translation>Avant la première question, le programme vous demande votre nom d&apos;utilisateur (15 caractères au plus). Appuyez sur &lt;b&gt;Entrée&lt;/b&gt; ou sur &lt;b&gt;OK&lt;/b&gt; pour continuer&#xa0;; avec &lt;b&gt;Échap&lt;/b&gt;, &lt;b&gt;Annuler&lt;/b&gt; ou une case vide, vous passez le test en tant qu&apos;&lt;i&gt;Incognito&lt;/i&gt;. Votre nom et le titre du test figurent dans la barre de titre.</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Click the letter of an answer to circle it; click it again to remove the circle. Your choices on a question are kept when you move to another one, and you can come back and change them at any time until you finish.</source>
        <translation>Cliquez sur la lettre d&apos;une réponse pour l&apos;entourer&#xa0;; cliquez de nouveau pour retirer le cercle. Vos choix pour une question sont conservés quand vous passez à une autre, et vous pouvez y revenir et les changer à tout moment jusqu&apos;à la fin.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Next&lt;/b&gt; button (bottom right) goes to the following question and &lt;b&gt;Back&lt;/b&gt; to the one before. The word &lt;i&gt;End&lt;/i&gt; beside Next marks the last question: Next on it finishes the test at once, whatever you have chosen.</source>
        <translation>Le bouton &lt;b&gt;Suivant&lt;/b&gt; (en bas à droite) passe à la question suivante et &lt;b&gt;Précédent&lt;/b&gt; à la précédente. Le mot &lt;i&gt;Fin&lt;/i&gt; à côté de Suivant signale la dernière question&#xa0;: Suivant y termine aussitôt le test, quels que soient vos choix.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>The whole test can be taken from the keyboard, and with a screen reader: each answer reads as a check box named by its letter and text, checked when it is circled, and each new question is read with its number.</source>
        <translation>Tout le test peut se passer au clavier, et avec un lecteur d&apos;écran&#xa0;: chaque réponse est lue comme une case à cocher nommée par sa lettre et son texte, cochée quand elle est entourée, et chaque nouvelle question est lue avec son numéro.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Page Up, Up arrow, Right arrow</source>
        <translation>Pg préc, flèche haut, flèche droite</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Page Down, Down arrow, Left arrow</source>
        <translation>Pg suiv, flèche bas, flèche gauche</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>A to E, or 1 to 5 (also on the keypad)</source>
        <translation>A à E, ou 1 à 5 (aussi sur le pavé numérique)</translation>
    </message>
    <message>
        <source>Circle or uncircle that answer</source>
        <translation>Entourer cette réponse ou retirer son cercle</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open another test</source>
        <translation>Ouvrir un autre test</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Edit this test in Quizzano Compose (the author&apos;s password is asked)</source>
        <translation>Modifier ce test dans Quizzano Compose (le mot de passe de l&apos;auteur est demandé)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>On the results page: print your results or save them as a PDF file</source>
        <translation>Sur la page des résultats&#xa0;: imprimer vos résultats ou les enregistrer dans un fichier PDF</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Leave the exam</source>
        <translation>Quitter Quizzano Exam</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;In the name prompt&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dans la demande du nom&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Cancel (the test is taken as &lt;i&gt;Incognito&lt;/i&gt;)</source>
        <translation>Annuler (le test est passé en tant qu&apos;&lt;i&gt;Incognito&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>After the last question the results page shows how many questions the test has, the greatest possible points, your score, your score as a percentage of the greatest possible points (0.00% for a score of zero or less) and how many of the answers you chose were correct and incorrect. The counts are of answers, not of questions: two chosen answers on one question count twice.</source>
        <translation>Après la dernière question, la page des résultats indique combien de questions compte le test, le maximum de points possible, votre score, votre score en pourcentage de ce maximum (0,00% pour un score nul ou négatif) et combien des réponses choisies étaient justes et fausses. On compte des réponses, pas des questions&#xa0;: deux réponses choisies à une même question comptent deux fois.</translation>
    </message>
    <message>
        <source>Recording results (for teachers)</source>
        <translation>Enregistrer les résultats (pour les enseignants)</translation>
    </message>
    <message>
        <source>The exam records nothing unless you ask it to. To collect a class&apos;s results, create the results file beside the test once, with &lt;code&gt;quizzano results init geography.tst&lt;/code&gt;: it makes &lt;code&gt;geography.tst.results.csv&lt;/code&gt;, and every exam of that test then adds a row to it when the candidate reaches the results page (or start the exam with &lt;code&gt;QuizzanE --results class.csv geography.tst&lt;/code&gt; to record into &lt;code&gt;class.csv&lt;/code&gt;). The results page then says in one line where the result went; when the file cannot be written, a message says why and offers Retry. &lt;code&gt;quizzano results geography.tst.results.csv&lt;/code&gt; reports on the class: every attempt, the mean and median percentage, and per question what was circled, how hard it was and which questions deserve a second look.</source>
        <translation>Quizzano Exam n&apos;enregistre rien si vous ne le demandez pas. Pour recueillir les résultats d&apos;une classe, créez une fois le fichier de résultats à côté du test, avec &lt;code&gt;quizzano results init geography.tst&lt;/code&gt;&#xa0;: cela crée &lt;code&gt;geography.tst.results.csv&lt;/code&gt;, et chaque passage de ce test y ajoute ensuite une ligne lorsque le candidat atteint la page des résultats (ou lancez le programme avec &lt;code&gt;QuizzanE --results class.csv geography.tst&lt;/code&gt; pour enregistrer dans &lt;code&gt;class.csv&lt;/code&gt;). La page des résultats indique alors en une ligne où le résultat a été enregistré&#xa0;; si le fichier ne peut pas être écrit, un message en donne la raison et propose «&#xa0;Réessayer&#xa0;». &lt;code&gt;quizzano results geography.tst.results.csv&lt;/code&gt; fait le bilan de la classe&#xa0;: chaque tentative, la moyenne et la médiane des pourcentages et, pour chaque question, ce qui a été entouré, sa difficulté et les questions qui méritent d&apos;être revues.</translation>
    </message>
    <message>
        <source>Reviewing your answers</source>
        <translation>Revoir vos réponses</translation>
    </message>
    <message>
        <source>From the results page, &lt;b&gt;Back&lt;/b&gt; shows the last question again and you can step through the whole test. Nothing can be changed any more. Your choices are still circled, and:</source>
        <translation>Depuis la page des résultats, &lt;b&gt;Précédent&lt;/b&gt; affiche de nouveau la dernière question et vous pouvez parcourir tout le test. Plus rien ne peut être modifié. Vos choix sont toujours entourés, et&#xa0;:</translation>
    </message>
    <message>
        <source>a &lt;b&gt;green tick&lt;/b&gt; marks every answer that is worth points, whether you chose it or not; an answer with a tick but without a circle is one you should have chosen;</source>
        <translation>une &lt;b&gt;coche verte&lt;/b&gt; signale chaque réponse qui rapporte des points, que vous l&apos;ayez choisie ou non&#xa0;; une réponse cochée mais non entourée est une réponse que vous auriez dû choisir&#xa0;;</translation>
    </message>
    <message>
        <source>a &lt;b&gt;red cross&lt;/b&gt; marks an answer you chose that is worth nothing or costs points;</source>
        <translation>une &lt;b&gt;croix rouge&lt;/b&gt; signale une réponse choisie qui ne rapporte rien ou coûte des points&#xa0;;</translation>
    </message>
    <message>
        <source>the small figure below the letter is what the marked answer is worth.</source>
        <translation>le petit nombre sous la lettre est la valeur de la réponse signalée.</translation>
    </message>
    <message>
        <source>Next on the last question brings the results page back.</source>
        <translation>Suivant sur la dernière question ramène la page des résultats.</translation>
    </message>
    <message>
        <source>The mascot</source>
        <translation>La mascotte</translation>
    </message>
    <message>
        <source>Double-click the mascot at the bottom left to open another test (your name is asked again). Right-click it to open the test you are taking in Quizzano Compose, to edit it.</source>
        <translation>Double-cliquez sur la mascotte en bas à gauche pour ouvrir un autre test (votre nom vous est redemandé). Cliquez dessus avec le bouton droit pour ouvrir le test en cours dans Quizzano Compose et le modifier.</translation>
    </message>
    <message>
        <source>Moving and closing the window</source>
        <translation>Déplacer et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Drag the window by its caption bar, or by the results page while it is shown. The buttons at the top right are Help, Minimise and Exit.</source>
        <translation>Faites glisser la fenêtre par sa barre de titre, ou par la page des résultats lorsqu&apos;elle est affichée. Les boutons en haut à droite sont Aide, Réduire et Quitter.</translation>
    </message>
    <message>
        <source>Space, Shift+Space</source>
        <translation>Espace, Maj+Espace</translation>
    </message>
    <message>
        <source>Scroll a question or an answer too long for its place down or up</source>
        <translation>Faire défiler vers le bas ou vers le haut une question ou une réponse trop longue pour sa place</translation>
    </message>
</context>
</TS>
