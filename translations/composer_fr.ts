<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ComposerDocument</name>
    <message>
        <source><byte value="xd"/>
Nothing has been saved.</source>
        <translation><byte value="xd"/>
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more.</source>
        <translation><byte value="xd"/>
... et %1 de plus.</translation>
    </message>
    <message>
        <source>The test you are working on has changed.<byte value="xd"/>
    Do you want to save the changes?</source>
        <translation>Le test sur lequel vous travaillez a été modifié.<byte value="xd"/>
    Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>You must save the test before previewing it.<byte value="xd"/>        Do you want to save it now?</source>
        <translation>Vous devez enregistrer le test avant de l&apos;essayer.<byte value="xd"/>        Voulez-vous l&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, désolé</translation>
    </message>
    <message>
        <source>%1 is not a Test File!</source>
        <translation>%1 n&apos;est pas un fichier de test&#xa0;!</translation>
    </message>
    <message>
        <source>The exam could not be started:<byte value="xd"/>
%1</source>
        <translation>Quizzano Exam n&apos;a pas pu être lancé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Do you want to delete Question No %1 ?</source>
        <translation>Voulez-vous supprimer la question n°&#xa0;%1&#xa0;?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be read: %2</source>
        <translation>%1<byte value="xd"/>
ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is not Moodle XML, GIFT, Aiken or QTI 2.1.</source>
        <translation>%1<byte value="xd"/>
n&apos;est pas au format Moodle XML, GIFT, Aiken ou QTI 2.1.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported: %2.</source>
        <translation>%1<byte value="xd"/>
ne peut pas être importé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported as it is:%2<byte value="xd"/>
<byte value="xd"/>
Import it with these texts cut and replaced?</source>
        <translation>%1<byte value="xd"/>
ne peut pas être importé tel quel&#xa0;:%2<byte value="xd"/>
<byte value="xd"/>
L&apos;importer en coupant et en remplaçant ces textes&#xa0;?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
cannot be imported:%2</source>
        <translation>%1<byte value="xd"/>
ne peut pas être importé&#xa0;:%2</translation>
    </message>
    <message>
        <source>%1 question imported from %2 (%3).</source>
        <translation>%1 question importée depuis %2 (%3).</translation>
    </message>
    <message>
        <source>%1 questions imported from %2 (%3).</source>
        <translation>%1 questions importées depuis %2 (%3).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Left out or changed:</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Omis ou modifiés&#xa0;:</translation>
    </message>
    <message>
        <source>The test cannot be written as %1: %2.<byte value="xd"/>
Nothing has been written.</source>
        <translation>Le test ne peut pas être écrit en %1&#xa0;: %2.<byte value="xd"/>
Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The test could not be exported to<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
A file that was there before is unchanged.</source>
        <translation>Le test n&apos;a pas pu être exporté vers<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Un fichier qui s&apos;y trouvait déjà reste inchangé.</translation>
    </message>
    <message>
        <source>%1 question exported to %2 (%3).</source>
        <translation>%1 question exportée vers %2 (%3).</translation>
    </message>
    <message>
        <source>%1 questions exported to %2 (%3).</source>
        <translation>%1 questions exportées vers %2 (%3).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Left out or moved:</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Omis ou ajustés&#xa0;:</translation>
    </message>
    <message>
        <source>Noting to Preview</source>
        <translation>Rien à essayer</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Fichier enregistré avec succès.</translation>
    </message>
    <message>
        <source>The question count does not match the test.</source>
        <translation>Le nombre de questions ne correspond pas au test.</translation>
    </message>
    <message>
        <source>The test could not be saved to<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
A file that was there before is unchanged.</source>
        <translation>Le test n&apos;a pas pu être enregistré dans<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Un fichier qui s&apos;y trouvait déjà reste inchangé.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is a test file; an export does not write over it.<byte value="xd"/>
Nothing has been written.</source>
        <translation>%1<byte value="xd"/>
est un fichier de test&#xa0;; une exportation ne l&apos;écrase pas.<byte value="xd"/>
Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>ComposerWindow</name>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Possible Answers:</source>
        <translation>Réponses possibles&#xa0;:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Points of answer %1</source>
        <translation>Points de la réponse %1</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info&#xa0;:</translation>
    </message>
    <message>
        <source>Ready ...</source>
        <translation>Prêt…</translation>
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
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Try Out</source>
        <translation>Ess&amp;ayer</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Supprimer la &amp;question</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Print &amp;Key…</source>
        <translation>Imprimer le &amp;corrigé…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu avan&amp;t impression</translation>
    </message>
    <message>
        <source>Key Previe&amp;w</source>
        <translation>Aperçu du co&amp;rrigé</translation>
    </message>
    <message>
        <source>Go To Previous Question</source>
        <translation>Aller à la question précédente</translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <translation>Aller à la question suivante</translation>
    </message>
    <message>
        <source>Delete the Current Question</source>
        <translation>Supprimer la question affichée</translation>
    </message>
    <message>
        <source>Save File. Right-click for Menu</source>
        <translation>Enregistrer le fichier. Clic droit&#xa0;: menu</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Gimme Help</source>
        <translation>À l&apos;aide&#xa0;!</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Points of answer %1: %2</source>
        <translation>Points de la réponse %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A test file holds at most %1 questions, and this test has them all.<byte value="xd"/>
Delete a question before you add another one.</source>
        <translation>Un fichier de test contient au plus %1 questions, et ce test a atteint cette limite.<byte value="xd"/>
Supprimez une question avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
</context>
<context>
    <name>DialogInterchangeChooser</name>
    <message>
        <source>QTI 2.1 package (*.zip)</source>
        <translation>Paquet QTI 2.1 (*.zip)</translation>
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
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>Moodle XML, GIFT, Aiken or QTI 2.1 (*.xml *.gift *.txt *.zip);;All files (*)</source>
        <translation>Moodle XML, GIFT, Aiken ou QTI 2.1 (*.xml *.gift *.txt *.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exporter le test</translation>
    </message>
</context>
<context>
    <name>FinalReport</name>
    <message>
        <source>Quizzano Compose - Final Report</source>
        <translation>Quizzano Compose - Rapport final</translation>
    </message>
    <message>
        <source>Test Title :</source>
        <translation>Titre du test&#xa0;:</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titre du test</translation>
    </message>
    <message>
        <source>Total Number of Questions :</source>
        <translation>Nombre de questions&#xa0;:</translation>
    </message>
    <message>
        <source>The Greatest Possible Points :</source>
        <translation>Maximum de points possible&#xa0;:</translation>
    </message>
    <message>
        <source>Security :</source>
        <translation>Sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>ReEnter Password :</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message>
        <source>Additional Notes :</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <source>Additional notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Test File Name :</source>
        <translation>Fichier de test&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Please, enter password to access :</source>
        <translation>Mot de passe pour accéder à&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Try Again !</source>
        <translation>Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Max Value is 100</source>
        <translation>Valeur maximale&#xa0;: 100</translation>
    </message>
    <message>
        <source>Only Numbers Please</source>
        <translation>Des chiffres uniquement, s&apos;il vous plaît</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>You must enter/reenter a password !</source>
        <translation>Vous devez saisir et confirmer un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Different passwords !</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>You must enter a title !</source>
        <translation>Vous devez saisir un titre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>composer.html</name>
    <message>
        <source>Quizzano Compose - Writing a test</source>
        <translation>Quizzano Compose - Écrire un test</translation>
    </message>
    <message>
        <source>Writing a test with Quizzano Compose</source>
        <translation>Écrire un test avec Quizzano Compose</translation>
    </message>
    <message>
        <source>Quizzano Compose is where you write multiple-choice tests. A test is a list of questions; every question has up to five possible answers, &lt;b&gt;a.&lt;/b&gt; to &lt;b&gt;e.&lt;/b&gt;, and every answer is worth a number of points. Candidates take the test in Quizzano Exam, where they may circle any number of answers of each question.</source>
        <translation>Quizzano Compose vous sert à écrire des tests à choix multiples. Un test est une liste de questions&#xa0;; chaque question a jusqu&apos;à cinq réponses possibles, de &lt;b&gt;a.&lt;/b&gt; à &lt;b&gt;e.&lt;/b&gt;, et chaque réponse vaut un certain nombre de points. Les candidats passent le test dans Quizzano Exam, où ils peuvent entourer autant de réponses qu&apos;ils le souhaitent à chaque question.</translation>
    </message>
    <message>
        <source>Questions and answers</source>
        <translation>Questions et réponses</translation>
    </message>
    <message>
        <source>The window shows one question at a time. Its number and the number of questions in the test stand at the left (&quot;3. of 7&quot;). Type the question into the large box at the top and the answers into the five boxes below it. A question may hold 256 characters, an answer 150; a line break counts as two characters. Characters that a test file cannot store (for example Chinese characters or emoji) are left out when you paste text.</source>
        <translation>La fenêtre affiche une question à la fois. Son numéro et le nombre de questions du test figurent à gauche («&#xa0;3. sur 7&#xa0;»). Tapez la question dans la grande zone du haut et les réponses dans les cinq zones en dessous. Une question peut compter 256 caractères, une réponse 150&#xa0;; un saut de ligne compte pour deux caractères. Les caractères qu&apos;un fichier de test ne peut pas enregistrer (par exemple les caractères chinois ou les émojis) sont omis quand vous collez du texte.</translation>
    </message>
    <message>
        <source>An answer box that you leave empty is not shown to the candidate, and the exam closes the gap. You do not have to fill the answers in order.</source>
        <translation>Une zone de réponse laissée vide n&apos;est pas montrée au candidat, et Quizzano Exam ne laisse pas de trou à sa place. Vous n&apos;êtes pas obligé de remplir les réponses dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>Moving between questions</source>
        <translation>Passer d&apos;une question à l&apos;autre</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Next (arrow to the right)</source>
        <translation>Suivant (flèche vers la droite)</translation>
    </message>
    <message>
        <source>Keeps the question and shows the next one. On the last question it starts a new, empty question at the end.</source>
        <translation>Conserve la question et affiche la suivante. Sur la dernière question, il en crée une nouvelle, vide, à la fin.</translation>
    </message>
    <message>
        <source>Back (arrow to the left)</source>
        <translation>Précédent (flèche vers la gauche)</translation>
    </message>
    <message>
        <source>Keeps the question and shows the one before it.</source>
        <translation>Conserve la question et affiche la précédente.</translation>
    </message>
    <message>
        <source>Delete (waste bin), or Ctrl+D</source>
        <translation>Supprimer (corbeille) ou Ctrl+D</translation>
    </message>
    <message>
        <source>Deletes the question on display after asking you. A test always keeps at least one question.</source>
        <translation>Supprime la question affichée, après confirmation. Un test garde toujours au moins une question.</translation>
    </message>
    <message>
        <source>A test file holds at most 253 questions. On question 253 Next tells you so and stays where it is; delete a question before you add another one.</source>
        <translation>Un fichier de test contient au plus 253 questions. Sur la question 253, Suivant vous le signale et reste en place&#xa0;; supprimez une question avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>A new question counts as soon as Next has made it: it is saved with the test even if you leave it empty, unless you delete it.</source>
        <translation>Une nouvelle question compte dès que Suivant l&apos;a créée&#xa0;: elle est enregistrée avec le test même si vous la laissez vide, à moins que vous ne la supprimiez.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>The small field beside each answer holds its points. Click it, or reach it with Tab from its answer, and type a whole number from &lt;b&gt;-99&lt;/b&gt; to &lt;b&gt;100&lt;/b&gt;: positive points for a right answer, 0 or less for a wrong one. The field takes three characters.</source>
        <translation>Le petit champ à côté de chaque réponse contient ses points. Cliquez dessus, ou atteignez-le avec Tab depuis sa réponse, et tapez un nombre entier de &lt;b&gt;-99&lt;/b&gt; à &lt;b&gt;100&lt;/b&gt;&#xa0;: des points positifs pour une réponse juste, 0 ou moins pour une fausse. Le champ accepte trois caractères.</translation>
    </message>
    <message>
        <source>A value above 100 becomes 100, and the status line says &quot;Max Value is 100&quot;.</source>
        <translation>Une valeur supérieure à 100 devient 100, et la ligne d&apos;état affiche «&#xa0;Valeur maximale&#xa0;: 100&#xa0;».</translation>
    </message>
    <message>
        <source>A character that does not belong in a number is removed again, and the status line says &quot;Only Numbers Please&quot;.</source>
        <translation>Un caractère qui n&apos;a pas sa place dans un nombre est aussitôt retiré, et la ligne d&apos;état affiche «&#xa0;Des chiffres uniquement, s&apos;il vous plaît&#xa0;».</translation>
    </message>
    <message>
        <source>A decimal value is rounded to a whole number; an exact half goes to the even number (2.5 gives 2, 3.5 gives 4). A field left empty or holding only &quot;-&quot; counts as 0.</source>
        <translation>Une valeur décimale est arrondie à un nombre entier&#xa0;; une demie exacte va au nombre pair (2.5 donne 2, 3.5 donne 4). Un champ laissé vide ou ne contenant que «&#xa0;-&#xa0;» compte pour 0.</translation>
    </message>
    <message>
        <source>Points of an empty answer are not kept.</source>
        <translation>Les points d&apos;une réponse vide ne sont pas conservés.</translation>
    </message>
    <message>
        <source>The greatest possible score of the test is the sum of all positive points. A test file holds at most 32767 points in all.</source>
        <translation>Le maximum de points possible du test est la somme de tous les points positifs. Un fichier de test contient au plus 32767 points en tout.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The first time you save a test, click the Save button (the disk) or use Save As (&lt;b&gt;Ctrl+A&lt;/b&gt;). Save As asks for a file name in the test file dialog (see &lt;a href=&quot;saveas.html&quot;&gt;Save As&lt;/a&gt;) and then shows the &lt;b&gt;final report&lt;/b&gt;:</source>
        <translation>La première fois que vous enregistrez un test, cliquez sur le bouton Enregistrer (la disquette) ou choisissez Enregistrer sous (&lt;b&gt;Ctrl+A&lt;/b&gt;). Enregistrer sous demande un nom de fichier dans la boîte de dialogue des fichiers de test (voir &lt;a href=&quot;saveas.html&quot;&gt;Enregistrer sous&lt;/a&gt;), puis affiche le &lt;b&gt;rapport final&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test Title&lt;/b&gt; - up to 100 characters, on one line; the exam shows it to the candidate. A test made elsewhere with a longer title keeps its whole title.</source>
        <translation>&lt;b&gt;Titre du test&lt;/b&gt; - jusqu&apos;à 100 caractères, sur une ligne&#xa0;; Quizzano Exam le montre au candidat. Un test créé ailleurs avec un titre plus long garde son titre entier.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter Password&lt;/b&gt; and &lt;b&gt;ReEnter Password&lt;/b&gt; - the password of the test, typed twice. The boxes show a star for every character. A test file keeps the first nine characters of the password.</source>
        <translation>&lt;b&gt;Mot de passe&lt;/b&gt; et &lt;b&gt;Confirmer le mot de passe&lt;/b&gt; - le mot de passe du test, tapé deux fois. Les zones affichent une étoile pour chaque caractère. Un fichier de test garde les neuf premiers caractères du mot de passe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Additional Notes&lt;/b&gt; - up to 256 characters, shown in the test file dialog.</source>
        <translation>&lt;b&gt;Remarques&lt;/b&gt; - jusqu&apos;à 256 caractères, affichés dans la boîte de dialogue des fichiers de test.</translation>
    </message>
    <message>
        <source>Once the test has a file, Save (&lt;b&gt;Ctrl+S&lt;/b&gt;, or the Save button) writes it again to that file at once, without the final report. On a test that has never been saved, and after you have cancelled the final report, &lt;b&gt;Ctrl+S does nothing&lt;/b&gt;: the Save button and Save As then ask for a file name again.</source>
        <translation>Dès que le test a un fichier, Enregistrer (&lt;b&gt;Ctrl+S&lt;/b&gt;, ou le bouton Enregistrer) l&apos;y écrit à nouveau aussitôt, sans le rapport final. Pour un test jamais enregistré, et après que vous avez annulé le rapport final, &lt;b&gt;Ctrl+S ne fait rien&lt;/b&gt;&#xa0;: le bouton Enregistrer et Enregistrer sous demandent alors de nouveau un nom de fichier.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What the password does, and what it does not do.&lt;/b&gt; The password keeps Quizzano Compose from opening the test without it, so that nobody changes your test in the composer unless they know it. It does &lt;b&gt;not&lt;/b&gt; hide the questions, the answers or their points: the test file is not encrypted, and anyone who has the file can read all of it, the right answers included. Keep the file where candidates cannot reach it before the test.</source>
        <translation>&lt;b&gt;Ce que fait le mot de passe, et ce qu&apos;il ne fait pas.&lt;/b&gt; Sans le mot de passe, Quizzano Compose n&apos;ouvre pas le test&#xa0;: personne ne peut donc modifier votre test dans l&apos;éditeur sans le connaître. Il ne cache &lt;b&gt;pas&lt;/b&gt; les questions, les réponses ni leurs points&#xa0;: le fichier de test n&apos;est pas chiffré, et quiconque possède le fichier peut tout y lire, y compris les réponses justes. Avant le test, gardez le fichier là où les candidats ne peuvent pas l&apos;atteindre.</translation>
    </message>
    <message>
        <source>The report also shows the number of questions and the greatest possible points. OK writes the file; Cancel closes the report without writing anything.</source>
        <translation>Le rapport indique aussi le nombre de questions et le maximum de points possible. OK écrit le fichier&#xa0;; Retour ferme le rapport sans rien écrire.</translation>
    </message>
    <message>
        <source>Saving writes a complete new file and only then puts it in the place of the old one, so a save that fails (a full disk, a folder you may not write to) never destroys the previous version. The composer tells you where and why it could not save, and your test stays in the window.</source>
        <translation>L&apos;enregistrement écrit d&apos;abord un nouveau fichier complet, puis seulement le met à la place de l&apos;ancien&#xa0;: un enregistrement qui échoue (disque plein, dossier où vous n&apos;avez pas le droit d&apos;écrire) ne détruit donc jamais la version précédente. L&apos;éditeur vous dit où et pourquoi il n&apos;a pas pu enregistrer, et votre test reste dans la fenêtre.</translation>
    </message>
    <message>
        <source>When you close the program, start a new test or open another one while your test has unsaved changes, the composer asks whether to save them first. If the test has never been saved, it waits until you have completed the final report (or cancelled it) before it goes on.</source>
        <translation>Si vous fermez le programme, commencez un nouveau test ou en ouvrez un autre alors que votre test a des modifications non enregistrées, l&apos;éditeur vous demande d&apos;abord s&apos;il faut les enregistrer. Si le test n&apos;a jamais été enregistré, il attend que vous ayez rempli le rapport final (ou que vous l&apos;ayez annulé) avant de continuer.</translation>
    </message>
    <message>
        <source>Opening a test</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>Open (&lt;b&gt;Ctrl+O&lt;/b&gt;) shows the test file dialog (see &lt;a href=&quot;open.html&quot;&gt;Open&lt;/a&gt;). A test is protected by its password: the composer asks for it before it loads the test. A wrong password may be tried again; Cancel or Esc keeps the test you had. You can also open a test from the exam or from your desktop&apos;s Edit action on a &quot;.tst&quot; file.</source>
        <translation>Ouvrir (&lt;b&gt;Ctrl+O&lt;/b&gt;) affiche la boîte de dialogue des fichiers de test (voir &lt;a href=&quot;open.html&quot;&gt;Ouvrir&lt;/a&gt;). Un test est protégé par son mot de passe&#xa0;: l&apos;éditeur le demande avant de charger le test. Après un mot de passe erroné, vous pouvez réessayer&#xa0;; Retour ou Échap garde le test que vous aviez. Vous pouvez aussi ouvrir un test depuis Quizzano Exam ou par l&apos;action Modifier de votre bureau sur un fichier «&#xa0;.tst&#xa0;».</translation>
    </message>
    <message>
        <source>Trying out the test</source>
        <translation>Essayer le test</translation>
    </message>
    <message>
        <source>Try Out (&lt;b&gt;Ctrl+T&lt;/b&gt;) starts Quizzano Exam on your test, exactly as a candidate would see it. The exam reads the saved file, so the composer asks you to save unsaved changes first. A test that was never saved has nothing to preview.</source>
        <translation>Essayer (&lt;b&gt;Ctrl+T&lt;/b&gt;) lance Quizzano Exam sur votre test, exactement comme un candidat le verrait. Quizzano Exam lit le fichier enregistré&#xa0;: l&apos;éditeur vous demande donc d&apos;enregistrer d&apos;abord les modifications. Un test jamais enregistré n&apos;a rien à essayer.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Everything can be done from the keyboard. A right-click on the Save button opens the menu, whose underlined letters choose its entries.</source>
        <translation>Tout peut se faire au clavier. Un clic droit sur le bouton Enregistrer ouvre le menu, dont les lettres soulignées choisissent les entrées.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New test (asks first when your test has unsaved changes)</source>
        <translation>Nouveau test (demande d&apos;abord si votre test a des modifications non enregistrées)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open a test</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save, once the test has a file; otherwise nothing</source>
        <translation>Enregistrer, dès que le test a un fichier&#xa0;; sinon rien</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Try Out</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Delete the question on display (asks first, as the Delete button does)</source>
        <translation>Supprimer la question affichée (demande d&apos;abord, comme le bouton Supprimer)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Import… questions from another format</source>
        <translation>Importer… des questions d&apos;un autre format</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Export… the test to another format</source>
        <translation>Exporter… le test vers un autre format</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print… the test as the sheet a candidate answers on paper</source>
        <translation>Imprimer… le test comme la feuille qu&apos;un candidat remplit sur papier</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>From a box to the next or the one before: question, answer a, its points, answer b, ... After the last points field Tab reaches the Next and then the Back button (a ring shows which).</source>
        <translation>D&apos;une zone à la suivante ou à la précédente&#xa0;: question, réponse a, ses points, réponse b, ... Après le dernier champ de points, Tab atteint le bouton Suivant, puis Précédent (un anneau indique lequel).</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Entrée, Espace</translation>
    </message>
    <message>
        <source>On the Next or Back button: presses it</source>
        <translation>Sur le bouton Suivant ou Précédent&#xa0;: l&apos;active</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>In a question or answer box, or in the notes: a new line</source>
        <translation>Dans une zone de question ou de réponse, ou dans les remarques&#xa0;: une nouvelle ligne</translation>
    </message>
    <message>
        <source>&lt;b&gt;In the final report&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dans le rapport final&lt;/b&gt;</translation>
    </message>
    <message>
        <source>From a box to the next: title, password, password again, notes</source>
        <translation>D&apos;une zone à la suivante&#xa0;: titre, mot de passe, confirmation du mot de passe, remarques</translation>
    </message>
    <message>
        <source>In the title or a password box: OK</source>
        <translation>Dans le titre ou une zone de mot de passe&#xa0;: OK</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&lt;b&gt;In the password prompt&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dans la demande de mot de passe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>While the final report, the password prompt or the test file dialog is showing, the keys of the menu do nothing; Ctrl+A in a box of the final report selects its text.</source>
        <translation>Tant que le rapport final, la demande de mot de passe ou la boîte de dialogue des fichiers de test est à l&apos;écran, les touches du menu ne font rien&#xa0;; Ctrl+A dans une zone du rapport final en sélectionne le texte.</translation>
    </message>
    <message>
        <source>The status line at the bottom tells what a button does when the mouse is over it. Drag the window by any empty spot of its background.</source>
        <translation>La ligne d&apos;état en bas indique ce que fait un bouton quand la souris le survole. Déplacez la fenêtre en la faisant glisser par n&apos;importe quel endroit libre de son fond.</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>Sur papier</translation>
    </message>
    <message>
        <source>The menu&apos;s &lt;b&gt;Print…&lt;/b&gt; (&lt;b&gt;Ctrl+P&lt;/b&gt;) prints the test as it stands, the question on display included, as the sheet a candidate answers with a pen: the title and the notes, a line for the name and the date, and every question with its answers lettered as the exam shows them and a box beside each; no points. &lt;b&gt;Print Key…&lt;/b&gt; prints the answer key instead: each answer&apos;s points beside it, the answers worth more than 0 ticked, and each question&apos;s and the test&apos;s greatest possible points. &lt;b&gt;Print Preview&lt;/b&gt; and &lt;b&gt;Key Preview&lt;/b&gt; show the pages first. The print dialog can also write the pages to a PDF file. Printing changes nothing of your test; a question is never split across two pages.</source>
        <translation>&lt;b&gt;Imprimer…&lt;/b&gt; dans le menu (&lt;b&gt;Ctrl+P&lt;/b&gt;) imprime le test tel qu&apos;il est, question affichée comprise, comme la feuille qu&apos;un candidat remplit au stylo&#xa0;: le titre et les remarques, une ligne pour le nom et la date, et chaque question avec ses réponses, repérées par les mêmes lettres que dans Quizzano Exam, avec une case à côté de chacune&#xa0;; pas de points. &lt;b&gt;Imprimer le corrigé…&lt;/b&gt; imprime à la place le corrigé&#xa0;: les points à côté de chaque réponse, les réponses valant plus de 0 cochées, et le total maximal de chaque question et du test. &lt;b&gt;Aperçu avant impression&lt;/b&gt; et &lt;b&gt;Aperçu du corrigé&lt;/b&gt; montrent d&apos;abord les pages. La boîte de dialogue d&apos;impression peut aussi écrire les pages dans un fichier PDF. L&apos;impression ne change rien à votre test&#xa0;; une question n&apos;est jamais coupée sur deux pages.</translation>
    </message>
    <message>
        <source>Questions from other systems</source>
        <translation>Des questions venues d&apos;autres systèmes</translation>
    </message>
    <message>
        <source>The menu&apos;s &lt;b&gt;Import…&lt;/b&gt; (&lt;b&gt;Ctrl+I&lt;/b&gt;) reads a Moodle XML, GIFT, Aiken or QTI 2.1 file (it recognises which). Like Open it first asks whether to save the changes of the test you are working on. The imported questions then become a new test that has not been saved yet: Save asks for a file name, a title and a password. A message tells how many questions were imported and lists everything that was left out or changed, with its place in the file. When the file holds more than a test can (more than five answers, a text too long, a character a test file cannot store, more than 253 questions), the composer names every case and asks whether to import it with these texts cut and replaced.</source>
        <translation>&lt;b&gt;Importer…&lt;/b&gt; dans le menu (&lt;b&gt;Ctrl+I&lt;/b&gt;) lit un fichier Moodle XML, GIFT, Aiken ou QTI 2.1 (il reconnaît lequel). Comme Ouvrir, il demande d&apos;abord s&apos;il faut enregistrer les modifications du test sur lequel vous travaillez. Les questions importées forment ensuite un nouveau test, pas encore enregistré&#xa0;: Enregistrer demande un nom de fichier, un titre et un mot de passe. Un message indique combien de questions ont été importées et énumère tout ce qui a été omis ou modifié, avec sa place dans le fichier. Quand le fichier contient plus qu&apos;un test ne peut en contenir (plus de cinq réponses, un texte trop long, un caractère qu&apos;un fichier de test ne peut pas enregistrer, plus de 253 questions), l&apos;éditeur nomme chaque cas et demande s&apos;il faut l&apos;importer en coupant et en remplaçant ces textes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Export…&lt;/b&gt; (&lt;b&gt;Ctrl+E&lt;/b&gt;) writes the test as it stands, question on display included, in the format its name ends in, or without one in the format of the file type you choose (whose extension is added): a QTI 2.1 package (.zip) keeps every text and every point exactly; Moodle XML (.xml) and GIFT (.gift) give each answer its share of the question&apos;s positive points as a percentage from the list Moodle accepts, and the message names every answer whose value moved; Aiken (.txt) keeps only questions with exactly one right answer, and no points. Your test itself is not changed or saved by an export.</source>
        <translation>&lt;b&gt;Exporter…&lt;/b&gt; (&lt;b&gt;Ctrl+E&lt;/b&gt;) écrit le test tel qu&apos;il est, question affichée comprise, dans le format qu&apos;indique l&apos;extension de son nom, ou, sans extension, dans le format du type de fichier choisi (dont l&apos;extension est ajoutée)&#xa0;: un paquet QTI 2.1 (.zip) conserve exactement chaque texte et chaque point&#xa0;; Moodle XML (.xml) et GIFT (.gift) donnent à chaque réponse sa part des points positifs de la question, en pourcentage pris dans la liste que Moodle accepte, et le message nomme chaque réponse dont la valeur a bougé&#xa0;; Aiken (.txt) ne garde que les questions ayant exactement une réponse juste, et aucun point. Votre test lui-même n&apos;est ni modifié ni enregistré par un export.</translation>
    </message>
    <message>
        <source>The command-line tool &lt;b&gt;quizzano&lt;/b&gt;, installed beside the composer, moves questions between Quizzano tests and the formats that learning platforms and other tools use:</source>
        <translation>L&apos;outil en ligne de commande &lt;b&gt;quizzano&lt;/b&gt;, installé à côté de l&apos;éditeur, fait passer des questions entre les tests Quizzano et les formats qu&apos;utilisent les plateformes d&apos;apprentissage et d&apos;autres outils&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano import&lt;/b&gt; &lt;i&gt;file&lt;/i&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;b&gt;--password&lt;/b&gt; &lt;i&gt;password&lt;/i&gt; makes a test from a Moodle XML, GIFT, Aiken or QTI 2.1 file (it recognises which). Multiple-choice and true/false questions are taken; a percentage becomes that many points (50% gives 50 points, -100% gives -99). HTML becomes plain text. Everything else (essays, short answers, matching, feedback, pictures) is listed with its place in the file. When a text would have to change (more than five answers, a text too long, a character a test file cannot store, more than 253 questions) nothing is written and every case is named; &lt;b&gt;--lossy&lt;/b&gt; cuts and replaces instead and lists every change.</source>
        <translation>&lt;b&gt;quizzano import&lt;/b&gt; &lt;i&gt;fichier&lt;/i&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;b&gt;--password&lt;/b&gt; &lt;i&gt;mot_de_passe&lt;/i&gt; crée un test à partir d&apos;un fichier Moodle XML, GIFT, Aiken ou QTI 2.1 (il reconnaît lequel). Les questions à choix multiples et vrai/faux sont reprises&#xa0;; un pourcentage devient autant de points (50&#xa0;% donne 50 points, -100&#xa0;% donne -99). Le HTML devient du texte brut. Tout le reste (rédactions, réponses courtes, appariements, rétroactions, images) est énuméré avec sa place dans le fichier. Quand un texte devrait changer (plus de cinq réponses, un texte trop long, un caractère qu&apos;un fichier de test ne peut pas enregistrer, plus de 253 questions), rien n&apos;est écrit et chaque cas est nommé&#xa0;; &lt;b&gt;--lossy&lt;/b&gt; coupe et remplace à la place et énumère chaque modification.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano export&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;file&lt;/i&gt; writes the test as a QTI 2.1 package (&lt;i&gt;.zip&lt;/i&gt;, keeping every text and point exactly), as Moodle XML (&lt;i&gt;.xml&lt;/i&gt;) or GIFT (&lt;i&gt;.gift&lt;/i&gt;), where each answer&apos;s points become its share of the question&apos;s positive points as a percentage from the list Moodle accepts (every answer whose value moved is named), or with &lt;b&gt;--format aiken&lt;/b&gt; as Aiken, which keeps only questions with exactly one right answer and no points.</source>
        <translation>&lt;b&gt;quizzano export&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;fichier&lt;/i&gt; écrit le test sous forme de paquet QTI 2.1 (&lt;i&gt;.zip&lt;/i&gt;, qui conserve exactement chaque texte et chaque point), en Moodle XML (&lt;i&gt;.xml&lt;/i&gt;) ou en GIFT (&lt;i&gt;.gift&lt;/i&gt;), où les points de chaque réponse deviennent sa part des points positifs de la question, en pourcentage pris dans la liste que Moodle accepte (chaque réponse dont la valeur a bougé est nommée), ou avec &lt;b&gt;--format aiken&lt;/b&gt; en Aiken, qui ne garde que les questions ayant exactement une réponse juste, et aucun point.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano variant&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;new.tst&lt;/i&gt; &lt;b&gt;--shuffle-answers&lt;/b&gt; &lt;b&gt;--shuffle-questions&lt;/b&gt; &lt;b&gt;--pick&lt;/b&gt; &lt;i&gt;K&lt;/i&gt; &lt;b&gt;--seed&lt;/b&gt; &lt;i&gt;N&lt;/i&gt; writes a shuffled variant of a test with the same password; the same seed always gives the same variant.</source>
        <translation>&lt;b&gt;quizzano variant&lt;/b&gt; &lt;i&gt;test.tst&lt;/i&gt; &lt;i&gt;nouveau.tst&lt;/i&gt; &lt;b&gt;--shuffle-answers&lt;/b&gt; &lt;b&gt;--shuffle-questions&lt;/b&gt; &lt;b&gt;--pick&lt;/b&gt; &lt;i&gt;K&lt;/i&gt; &lt;b&gt;--seed&lt;/b&gt; &lt;i&gt;N&lt;/i&gt; écrit une variante mélangée d&apos;un test avec le même mot de passe&#xa0;; la même graine (seed) donne toujours la même variante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;quizzano&lt;/b&gt; &lt;i&gt;command&lt;/i&gt; &lt;b&gt;--help&lt;/b&gt; tells more.</source>
        <translation>&lt;b&gt;quizzano&lt;/b&gt; &lt;i&gt;commande&lt;/i&gt; &lt;b&gt;--help&lt;/b&gt; en dit plus.</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>The menu, as the right-click on the Save button opens it: Print Key…, Print Preview and Key Preview are in it</source>
        <translation>Le menu, tel que l&apos;ouvre le clic droit sur le bouton Enregistrer&#xa0;: Imprimer le corrigé…, Aperçu avant impression et Aperçu du corrigé s&apos;y trouvent</translation>
    </message>
</context>
</TS>
