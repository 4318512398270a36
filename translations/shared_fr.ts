<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChromeAccessibility</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value as a screen reader reads it: the caption beside it, then the value.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>line %1: %2, left out</source>
        <translation>ligne %1&#xa0;: %2&#xa0;; question ignorée</translation>
    </message>
    <message>
        <source>line %1: an ANSWER line without a question, left out</source>
        <translation>ligne %1&#xa0;: une ligne ANSWER sans question, ignorée</translation>
    </message>
    <message>
        <source>ANSWER names &quot;%1&quot;, which is none of its answers</source>
        <translation>ANSWER désigne «&#xa0;%1&#xa0;», qui n&apos;est aucune de ses réponses</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>une question sans ligne ANSWER</translation>
    </message>
    <message>
        <source>question %1, answer %2</source>
        <translation>question %1, réponse %2</translation>
    </message>
    <message>
        <source>%1: %2 points in a question without positive points, written as %3%</source>
        <translation>%1&#xa0;: %2 points dans une question sans points positifs, écrits %3&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2 of %3 points is %4%, written as %5%</source>
        <translation>%1&#xa0;: %2 points sur %3 font %4&#xa0;%, écrits %5&#xa0;%</translation>
    </message>
    <message>
        <source>line %1: text after the category line left out</source>
        <translation>ligne %1&#xa0;: texte après la ligne de catégorie ignoré</translation>
    </message>
    <message>
        <source>line %1: category &quot;%2&quot;: a test has one title, its questions join the test</source>
        <translation>ligne %1&#xa0;: catégorie «&#xa0;%2&#xa0;»&#xa0;: un test n&apos;a qu&apos;un titre, ses questions rejoignent le test</translation>
    </message>
    <message>
        <source>line %1, question &quot;%2&quot;</source>
        <translation>ligne %1, question «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: a description without answers, left out</source>
        <translation>%1&#xa0;: une description sans réponses, ignorée</translation>
    </message>
    <message>
        <source>%1: the answers&apos; &quot;{&quot; is never closed, left out</source>
        <translation>%1&#xa0;: l&apos;accolade «&#xa0;{&#xa0;» des réponses n&apos;est jamais fermée&#xa0;; question ignorée</translation>
    </message>
    <message>
        <source>%1: an essay question, left out</source>
        <translation>%1&#xa0;: une question de type composition, ignorée</translation>
    </message>
    <message>
        <source>%1: a numerical question, left out</source>
        <translation>%1&#xa0;: une question numérique, ignorée</translation>
    </message>
    <message>
        <source>%1: feedback dropped</source>
        <translation>%1&#xa0;: rétroaction supprimée</translation>
    </message>
    <message>
        <source>%1: a matching question, left out</source>
        <translation>%1&#xa0;: une question d&apos;appariement, ignorée</translation>
    </message>
    <message>
        <source>%1: answers without = or ~, left out</source>
        <translation>%1&#xa0;: des réponses sans = ni ~&#xa0;; question ignorée</translation>
    </message>
    <message>
        <source>%1: a short-answer question, left out</source>
        <translation>%1&#xa0;: une question à réponse courte, ignorée</translation>
    </message>
    <message>
        <source>%1: %2 picture or media dropped</source>
        <translation>%1&#xa0;: %2 image ou média supprimé</translation>
    </message>
    <message>
        <source>%1: %2 pictures or media dropped</source>
        <translation>%1&#xa0;: %2 images ou médias supprimés</translation>
    </message>
    <message>
        <source>question %1 %2 (line %3)</source>
        <translation>question %1 %2 (ligne %3)</translation>
    </message>
    <message>
        <source>%1: a question of type %2, left out</source>
        <translation>%1&#xa0;: une question de type %2, ignorée</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>the question&apos;s</source>
        <extracomment>Whose pictures or files were dropped, put in for %2 of &quot;%1: %2 pictures or media dropped (%3)&quot; and &quot;%1: %2 attached files dropped (%3)&quot;.</extracomment>
        <translation>de la question</translation>
    </message>
    <message>
        <source>%1, answer %2: the fraction %3 is no number, taken as 0</source>
        <translation>%1, réponse %2&#xa0;: la fraction %3 n&apos;est pas un nombre, comptée pour 0</translation>
    </message>
    <message>
        <source>answer %1&apos;s</source>
        <translation>de la réponse %1</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>réponse %1</translation>
    </message>
    <message>
        <source>%1: feedback dropped (%2)</source>
        <translation>%1&#xa0;: rétroaction supprimée (%2)</translation>
    </message>
    <message>
        <source>%1: %2 hint dropped</source>
        <translation>%1&#xa0;: %2 indice supprimé</translation>
    </message>
    <message>
        <source>%1: %2 hints dropped</source>
        <translation>%1&#xa0;: %2 indices supprimés</translation>
    </message>
    <message>
        <source>%1: tags dropped</source>
        <translation>%1&#xa0;: étiquettes supprimées</translation>
    </message>
    <message>
        <source>category %1 (line %2)</source>
        <translation>catégorie %1 (ligne %2)</translation>
    </message>
    <message>
        <source>the description&apos;s</source>
        <translation>de la description</translation>
    </message>
    <message>
        <source>category %1 (line %2): a test has one title, its questions join the test</source>
        <translation>catégorie %1 (ligne %2)&#xa0;: un test n&apos;a qu&apos;un titre, ses questions rejoignent le test</translation>
    </message>
    <message>
        <source>%1: %2 picture or media dropped (%3)</source>
        <translation>%1&#xa0;: image ou média %2 supprimé (%3)</translation>
    </message>
    <message>
        <source>%1: %2 pictures or media dropped (%3)</source>
        <translation>%1&#xa0;: images ou médias %2 supprimés (%3)</translation>
    </message>
    <message>
        <source>%1: %2 attached file dropped (%3)</source>
        <translation>%1&#xa0;: fichier joint %2 supprimé (%3)</translation>
    </message>
    <message>
        <source>%1: %2 attached files dropped (%3)</source>
        <translation>%1&#xa0;: fichiers joints %2 supprimés (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the document is &lt;%1&gt;, not a Moodle &lt;quiz&gt;</source>
        <translation>le document est &lt;%1&gt; et non un &lt;quiz&gt; Moodle</translation>
    </message>
    <message>
        <source>line %1: &lt;%2&gt; is not a question, left out</source>
        <translation>ligne %1&#xa0;: &lt;%2&gt; n&apos;est pas une question, ignoré</translation>
    </message>
    <message>
        <source>malformed XML at %1: %2</source>
        <translation>XML mal formé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the document is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>le document est &lt;%1&gt; et non &lt;%2&gt;</translation>
    </message>
    <message>
        <source>malformed XML at line %1, column %2: %3</source>
        <translation>XML mal formé ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>malformed XML: %1</source>
        <translation>XML mal formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no &lt;%1&gt; element</source>
        <translation>aucun élément &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1, item %2</source>
        <translation>%1, item %2</translation>
    </message>
    <message>
        <source>%1: no choiceInteraction, left out</source>
        <translation>%1&#xa0;: aucune choiceInteraction&#xa0;; item ignoré</translation>
    </message>
    <message>
        <source>%1: a %2, left out</source>
        <translation>%1&#xa0;: une %2&#xa0;; item ignoré</translation>
    </message>
    <message>
        <source>%1: the bounds of the item&apos;s score dropped, each choice keeps its points</source>
        <translation>%1&#xa0;: bornes du score de l&apos;item supprimées, chaque choix garde ses points</translation>
    </message>
    <message>
        <source>%1: no mapping of points; the right choices share 100 points</source>
        <translation>%1&#xa0;: aucune correspondance de points&#xa0;; les choix justes se partagent 100 points</translation>
    </message>
    <message>
        <source>the manifest names the test %1, which the package lacks</source>
        <translation>le manifeste désigne le test %1, absent du paquet</translation>
    </message>
    <message>
        <source>%1: the test&apos;s pictures dropped</source>
        <translation>%1&#xa0;: images du test supprimées</translation>
    </message>
    <message>
        <source>the package holds no QTI item</source>
        <translation>le paquet ne contient aucun item QTI</translation>
    </message>
    <message>
        <source>%1: listed, but not in the package, left out</source>
        <translation>%1&#xa0;: listé mais absent du paquet, ignoré</translation>
    </message>
    <message>
        <source>%1: %2, left out</source>
        <translation>%1&#xa0;: %2&#xa0;; ignoré</translation>
    </message>
    <message>
        <source>no question has exactly one answer with positive points, which is all Aiken holds</source>
        <translation>aucune question n&apos;a exactement une réponse à points positifs, seul cas que le format Aiken accepte</translation>
    </message>
    <message>
        <source>no format</source>
        <translation>aucun format</translation>
    </message>
    <message>
        <source>a zero character</source>
        <translation>un caractère nul</translation>
    </message>
    <message>
        <source>Windows-1252 has no character for %1</source>
        <translation>Windows-1252 n&apos;a aucun caractère pour %1</translation>
    </message>
    <message>
        <source>replaced by &quot;?&quot;</source>
        <translation>remplacé par «&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>%1 characters long (a line break counts 2); the field holds %2</source>
        <translation>longueur de %1 caractères (un saut de ligne compte pour 2)&#xa0;; le champ en contient %2</translation>
    </message>
    <message>
        <source>cut to %1</source>
        <translation>coupé à %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>Where, what is wrong, and what the import changed about it.</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Where, and what is wrong.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>les remarques</translation>
    </message>
    <message>
        <source>the file holds no multiple-choice or true/false question</source>
        <translation>le fichier ne contient aucune question à choix multiple ou vrai/faux</translation>
    </message>
    <message>
        <source>the test</source>
        <translation>le test</translation>
    </message>
    <message>
        <source>%1 questions; a test file holds at most %2</source>
        <translation>%1 questions&#xa0;; un fichier de test en contient au plus %2</translation>
    </message>
    <message>
        <source>questions %1 to %2 (from %3) left out</source>
        <translation>questions %1 à %2 (à partir de %3) ignorées</translation>
    </message>
    <message>
        <source>%1 (question %2 of the test)</source>
        <translation>%1 (question %2 du test)</translation>
    </message>
    <message>
        <source>%1, answer %2: %3 is outside %4..%5, taken as %6</source>
        <translation>%1, réponse %2&#xa0;: %3 est hors de %4..%5, compté pour %6</translation>
    </message>
    <message>
        <source>%1 answers; a question holds at most %2</source>
        <translation>%1 réponses&#xa0;; une question en contient au plus %2</translation>
    </message>
    <message>
        <source>answer %1 (the lowest points) left out</source>
        <translation>réponse %1 (le moins de points) ignorée</translation>
    </message>
    <message>
        <source>answers %1 (the lowest points) left out</source>
        <translation>réponses %1 (le moins de points) ignorées</translation>
    </message>
    <message>
        <source>%1, answer %2</source>
        <translation>%1, réponse %2</translation>
    </message>
    <message>
        <source>the positive points add up to %1; a test file holds at most %2</source>
        <translation>les points positifs totalisent %1&#xa0;; un fichier de test en contient au plus %2</translation>
    </message>
    <message>
        <source>not Moodle XML, GIFT, Aiken or QTI 2.1</source>
        <translation>ni Moodle XML, ni GIFT, ni Aiken, ni QTI 2.1</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the document ends inside an element</source>
        <translation>le document se termine à l&apos;intérieur d&apos;un élément</translation>
    </message>
    <message>
        <source>not a readable zip archive: %1</source>
        <translation>archive zip illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive holds %1 files, more than the %2 read</source>
        <translation>l&apos;archive contient %1 fichiers, plus que les %2 lus</translation>
    </message>
    <message>
        <source>cannot read %1 in the archive: %2</source>
        <translation>impossible de lire %1 dans l&apos;archive&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 in the archive unpacks to more than %2 MiB</source>
        <translation>%1 dans l&apos;archive dépasse %2 Mio une fois décompressé</translation>
    </message>
    <message>
        <source>cannot read the archive back</source>
        <translation>impossible de relire l&apos;archive</translation>
    </message>
    <message>
        <source>question %1: %2 answers with positive points; Aiken holds questions with exactly one, left out</source>
        <translation>question %1&#xa0;: %2 réponses à points positifs&#xa0;; Aiken n&apos;accepte que les questions qui en ont exactement une, question ignorée</translation>
    </message>
    <message>
        <source>question %1: no text, left out</source>
        <translation>question %1&#xa0;: aucun texte, question ignorée</translation>
    </message>
    <message>
        <source>question %1, answer %2: the right answer has no text, the question left out</source>
        <translation>question %1, réponse %2&#xa0;: la bonne réponse n&apos;a pas de texte, question ignorée</translation>
    </message>
    <message>
        <source>question %1: Aiken keeps which answer is right, not the points (nor any other question&apos;s)</source>
        <translation>question %1&#xa0;: Aiken garde la bonne réponse, pas les points (ni ceux des autres questions)</translation>
    </message>
    <message>
        <source>question %1: its line breaks written as blanks, Aiken keeps a question on one line</source>
        <translation>question %1&#xa0;: ses sauts de ligne écrits comme des espaces, Aiken garde une question sur une seule ligne</translation>
    </message>
    <message>
        <source>question %1, answer %2: no text, left out</source>
        <translation>question %1, réponse %2&#xa0;: aucun texte, réponse ignorée</translation>
    </message>
    <message>
        <source>question %1, answer %2: its line breaks written as blanks</source>
        <translation>question %1, réponse %2&#xa0;: ses sauts de ligne écrits comme des espaces</translation>
    </message>
    <message>
        <source>%1, choice %2: the mapped value %3 is no number, taken as the mapping&apos;s default</source>
        <translation>%1, choix %2&#xa0;: la valeur associée %3 n&apos;est pas un nombre, prise comme la valeur par défaut de la correspondance</translation>
    </message>
    <message>
        <source>the notes: Moodle XML keeps them as the description of the test&apos;s category, and a test without a title has none, left out</source>
        <translation>les remarques&#xa0;: Moodle XML les garde comme description de la catégorie du test, et un test sans titre n&apos;en a pas, remarques ignorées</translation>
    </message>
    <message>
        <source>%1, choice %2: %3 points rounded to %4, as the composer rounds them</source>
        <translation>%1, choix %2&#xa0;: %3 points arrondis à %4, comme QuizzanC les arrondit</translation>
    </message>
    <message>
        <source>question %1: no answer; %2 holds multiple choice with one answer or more, left out</source>
        <translation>question %1&#xa0;: aucune réponse&#xa0;; %2 n&apos;accepte un choix multiple qu&apos;avec une réponse ou plus, question ignorée</translation>
    </message>
    <message>
        <source>question %1: no answer; %2 holds multiple choice with two answers or more, left out</source>
        <translation>question %1&#xa0;: aucune réponse&#xa0;; %2 n&apos;accepte un choix multiple qu&apos;avec deux réponses ou plus, question ignorée</translation>
    </message>
    <message>
        <source>question %1: one answer; %2 holds multiple choice with two answers or more, left out</source>
        <translation>question %1&#xa0;: une seule réponse&#xa0;; %2 n&apos;accepte un choix multiple qu&apos;avec deux réponses ou plus, question ignorée</translation>
    </message>
    <message>
        <source>no question has an answer, which %1 needs for multiple choice</source>
        <translation>aucune question n&apos;a de réponse, ce qu&apos;il faut à %1 pour un choix multiple</translation>
    </message>
    <message>
        <source>no question has two answers or more, which %1 needs for multiple choice</source>
        <translation>aucune question n&apos;a deux réponses ou plus, ce qu&apos;il faut à %1 pour un choix multiple</translation>
    </message>
    <message>
        <source>no question with exactly one answer with positive points can be written: Aiken needs text in the question and in two answers or more, the right one among them</source>
        <translation>aucune question ayant exactement une réponse à points positifs ne peut être écrite : le format Aiken demande du texte dans la question et dans deux réponses ou plus, dont la bonne</translation>
    </message>
</context>
<context>
    <name>PreviewReading</name>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Question sheet</source>
        <translation>Feuille de questions</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <extracomment>The print preview&apos;s page area as a screen reader reads it: the sheet, then the page shown of how many.</extracomment>
        <translation>%1, page %2 sur %3</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Name: %1    Date: %2</source>
        <extracomment>The lines a candidate writes on: %1 and %2 are rows of underscores.</extracomment>
        <translation>Nom&#xa0;: %1    Date&#xa0;: %2</translation>
    </message>
    <message>
        <source>Questions: %1    Greatest possible points: %2</source>
        <translation>Questions&#xa0;: %1    Maximum de points possible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 worth nothing or less    %2 worth more than 0</source>
        <extracomment>The key&apos;s legend: %1 an empty box, %2 a ticked box.</extracomment>
        <translation>%1 zéro point ou moins    %2 plus de zéro point</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1, %2</source>
        <extracomment>The day and the time the results were printed.</extracomment>
        <translation>Date&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>%1 chosen    %2 not chosen    %3 a correct answer, chosen or not    %4 a chosen answer that is not correct</source>
        <extracomment>The results&apos; legend: %1 a full circle, %2 an empty one, %3 a tick, %4 a cross.</extracomment>
        <translation>%1 choisie    %2 non choisie    %3 réponse juste, choisie ou non    %4 choisie mais fausse</translation>
    </message>
    <message>
        <source>Greatest possible points: %1</source>
        <translation>Maximum de points possible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>the pages cannot be painted</source>
        <translation>les pages ne peuvent pas être dessinées</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>aucune nouvelle page n&apos;a pu être commencée</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
    <message>
        <source>%1 points</source>
        <comment>zero or minus one</comment>
        <extracomment>0 or -1 points.</extracomment>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>the sheet has no page %1</source>
        <extracomment>Printing: the first page chosen in the print dialog lies past the sheet&apos;s last.</extracomment>
        <translation>la feuille n&apos;a pas de page %1</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un champ entre guillemets n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>un guillemet dans un champ qui n&apos;est pas entre guillemets</translation>
    </message>
    <message>
        <source>a field that is not UTF-8 text</source>
        <translation>un champ qui n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>du texte après le guillemet fermant d&apos;un champ</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un retour chariot sans saut de ligne</translation>
    </message>
    <message>
        <source>has %1 fields, at least %2 expected</source>
        <translation>a %1 champs, au moins %2 attendus</translation>
    </message>
    <message>
        <source>finish time &quot;%1&quot; is not an ISO 8601 time with its UTC offset</source>
        <translation>l&apos;heure de fin «&#xa0;%1&#xa0;» n&apos;est pas une heure ISO 8601 avec son décalage UTC</translation>
    </message>
    <message>
        <source>test_sha256 &quot;%1&quot; is not a SHA-256 in hex</source>
        <translation>test_sha256 «&#xa0;%1&#xa0;» n&apos;est pas un SHA-256 en hexadécimal</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>percentage &quot;%1&quot; is not a percentage such as 47.50%</source>
        <translation>percentage «&#xa0;%1&#xa0;» n&apos;est pas un pourcentage comme 47.50%</translation>
    </message>
    <message>
        <source>has %1 fields, %2 expected for %3 questions</source>
        <translation>a %1 champs, %2 attendus pour %3 questions</translation>
    </message>
    <message>
        <source>q%1 &quot;%2&quot; is not a set of the letters a to e in order</source>
        <translation>q%1 «&#xa0;%2&#xa0;» n&apos;est pas une suite ordonnée des lettres a à e</translation>
    </message>
    <message>
        <source>correct and incorrect add up to %1, but %2 answers are chosen</source>
        <translation>correct et incorrect font %1 ensemble, mais %2 réponses sont choisies</translation>
    </message>
    <message>
        <source>q%1 has answer %2 chosen, which the test does not have</source>
        <translation>q%1 a la réponse %2 choisie, que le test n&apos;a pas</translation>
    </message>
    <message>
        <source>score %1 is not what the answers chosen are worth (%2)</source>
        <translation>score %1 ne correspond pas à ce que valent les réponses choisies (%2)</translation>
    </message>
    <message>
        <source>has %1 questions worth %2, where its test has %3 worth %4</source>
        <translation>a %1 questions valant %2, alors que son test en a %3 valant %4</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it cannot be created there: %1</source>
        <translation>il ne peut pas y être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>il existe déjà</translation>
    </message>
    <message>
        <source>it is not a results file (its first line is not the header row of one)</source>
        <translation>ce n&apos;est pas un fichier de résultats (sa première ligne n&apos;en est pas l&apos;en-tête)</translation>
    </message>
    <message>
        <source>another program has held its lock on the file for longer than %1 seconds</source>
        <translation>un autre programme verrouille le fichier depuis plus de %1 secondes</translation>
    </message>
    <message>
        <source>it cannot be locked against other programs writing to it: %1</source>
        <translation>il ne peut pas être verrouillé contre l&apos;écriture par d&apos;autres programmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file again and again while waiting to be written</source>
        <translation>il a été remplacé sans cesse par un autre fichier pendant l&apos;attente de l&apos;écriture</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>it is not a test file</source>
        <translation>ce n&apos;est pas un fichier de test</translation>
    </message>
    <message>
        <source>its header counts %1 questions</source>
        <translation>son en-tête compte %1 questions</translation>
    </message>
    <message>
        <source>discrimination %1 is below %2</source>
        <translation>discrimination %1 inférieure à %2</translation>
    </message>
    <message>
        <source>nobody circled answer %1</source>
        <translation>personne n&apos;a entouré la réponse %1</translation>
    </message>
</context>
<context>
    <name>SaveAsName</name>
    <message>
        <source>You must type a filename!</source>
        <translation>Veuillez saisir un nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>A filename cannot contain any of the following characters:</source>
        <translation>Un nom de fichier ne peut contenir aucun des caractères suivants&#xa0;:</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace this file?</source>
        <translation>Voulez-vous remplacer ce fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The pages could not be printed: %1.</source>
        <translation>Les pages n&apos;ont pas pu être imprimées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is a test file; printing does not write over it.<byte value="xd"/>
Nothing has been printed.</source>
        <translation>%1<byte value="xd"/>
est un fichier de test&#xa0;; l&apos;impression ne l&apos;écrase pas.<byte value="xd"/>
Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is %3, not a regular file; both were left as they are.</source>
        <translation>%1 est un lien symbolique vers %2, qui est %3 et non un fichier ordinaire&#xa0;; les deux ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file, and was left as it is.</source>
        <translation>%1 est %2 et non un fichier ordinaire&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, more than any file this program reads.</source>
        <translation>Il dépasse %1 Mio, plus que ce que ce programme accepte de lire.</translation>
    </message>
    <message>
        <source>This file is not a Test File</source>
        <translation>Ce fichier n&apos;est pas un fichier de test</translation>
    </message>
    <message>
        <source>The file claims %1 questions; a test holds 0 to %2.</source>
        <translation>Le fichier annonce %1 questions&#xa0;; un test en compte de 0 à %2.</translation>
    </message>
    <message>
        <source>The test has %1 questions; a test file holds at most %2.</source>
        <translation>Le test compte %1 questions&#xa0;; un fichier de test en contient au plus %2.</translation>
    </message>
    <message>
        <source>The question count %1 is not valid.</source>
        <translation>Le nombre de questions %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The total points %1 are not valid.</source>
        <translation>Le total de points %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The test is worth %1 points; a test file holds at most %2.</source>
        <translation>Le test vaut %1 points&#xa0;; un fichier de test en contient au plus %2.</translation>
    </message>
    <message>
        <source>Fewer questions were given than counted.</source>
        <translation>Il y a moins de questions que le nombre annoncé.</translation>
    </message>
</context>
<context>
    <name>TestFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Fichiers de test</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Test Title :</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Total Points :</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Additional Notes :</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Oh, Sorry</source>
        <translation>Oh, désolé</translation>
    </message>
    <message>
        <source>Device is not ready to use !</source>
        <translation>Le lecteur n&apos;est pas prêt&#xa0;!</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Be Carefull!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is not a Test File!</source>
        <translation>Ce n&apos;est pas un fichier de test&#xa0;!</translation>
    </message>
</context>
<context>
    <name>open.html</name>
    <message>
        <source>Opening a test</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Open&lt;/b&gt; dialog lists the test files (&lt;code&gt;.tst&lt;/code&gt;) of one folder. Choose the test you want to work on and press &lt;b&gt;OK&lt;/b&gt;; Quizzano Compose then asks for the test&apos;s password before it loads it.</source>
        <translation>La boîte de dialogue &lt;b&gt;Ouvrir&lt;/b&gt; affiche les fichiers de test (&lt;code&gt;.tst&lt;/code&gt;) d&apos;un dossier. Choisissez le test sur lequel vous voulez travailler et appuyez sur &lt;b&gt;OK&lt;/b&gt;&#xa0;; Quizzano Compose vous demande alors le mot de passe du test avant de le charger.</translation>
    </message>
    <message>
        <source>Finding the folder</source>
        <translation>Trouver le dossier</translation>
    </message>
    <message>
        <source>The list on the right shows the folder you are in, the folders above it and the folders inside it. &lt;b&gt;Double-click&lt;/b&gt; a folder, or move to it with the arrow keys and press &lt;b&gt;Enter&lt;/b&gt;, to open it.</source>
        <translation>La liste de droite montre le dossier où vous êtes, les dossiers au-dessus et ceux qu&apos;il contient. Pour ouvrir un dossier, &lt;b&gt;double-cliquez&lt;/b&gt; dessus, ou allez-y avec les touches fléchées et appuyez sur &lt;b&gt;Entrée&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The box below it chooses the drive. On Linux these are the mounted volumes, with the root &lt;code&gt;/&lt;/code&gt; first. A drive with no medium in it, or one that cannot be read, says &lt;i&gt;Device is not ready to use !&lt;/i&gt; and the dialog goes back to the first drive.</source>
        <translation>La liste en dessous choisit le lecteur. Sous Linux, ce sont les volumes montés, la racine &lt;code&gt;/&lt;/code&gt; en premier. Pour un lecteur sans support, ou illisible, la boîte de dialogue affiche &lt;i&gt;Le lecteur n&apos;est pas prêt&#xa0;!&lt;/i&gt; et revient au premier lecteur.</translation>
    </message>
    <message>
        <source>Looking before you open</source>
        <translation>Jeter un œil avant d&apos;ouvrir</translation>
    </message>
    <message>
        <source>When the dialog opens, the first test of the folder is already selected, so that the arrow keys move through the list and &lt;b&gt;Enter&lt;/b&gt; opens at once. Click a file in the list on the left, or move through the list with the arrow keys, to see its &lt;b&gt;title&lt;/b&gt;, its number of &lt;b&gt;questions&lt;/b&gt;, the greatest possible &lt;b&gt;points&lt;/b&gt; and the author&apos;s &lt;b&gt;notes&lt;/b&gt; underneath. Rest the pointer on the notes to read them whole.</source>
        <translation>À l&apos;ouverture de la boîte de dialogue, le premier test du dossier est déjà sélectionné&#xa0;: les touches fléchées parcourent la liste et &lt;b&gt;Entrée&lt;/b&gt; ouvre aussitôt. Cliquez sur un fichier dans la liste de gauche, ou parcourez la liste avec les touches fléchées, pour voir en dessous son &lt;b&gt;titre&lt;/b&gt;, son nombre de &lt;b&gt;questions&lt;/b&gt;, le maximum de &lt;b&gt;points&lt;/b&gt; possible et les &lt;b&gt;remarques&lt;/b&gt; de l&apos;auteur. Laissez le pointeur sur les remarques pour les lire en entier.</translation>
    </message>
    <message>
        <source>A file that reads &lt;i&gt;This is not a Test File!&lt;/i&gt; was not written by Quizzano: it cannot be opened, and &lt;b&gt;OK&lt;/b&gt; does nothing while it is selected (the title flashes red while you hold the button down).</source>
        <translation>Un fichier marqué &lt;i&gt;Ce n&apos;est pas un fichier de test&#xa0;!&lt;/i&gt; n&apos;a pas été écrit par Quizzano&#xa0;: il ne peut pas être ouvert, et &lt;b&gt;OK&lt;/b&gt; ne fait rien tant qu&apos;il est sélectionné (le titre passe au rouge tant que vous maintenez le bouton enfoncé).</translation>
    </message>
    <message>
        <source>A file that cannot be read (it has gone, or you may not read it) says why in place of its title.</source>
        <translation>Pour un fichier illisible (il a disparu, ou vous n&apos;avez pas le droit de le lire), la raison s&apos;affiche à la place de son titre.</translation>
    </message>
    <message>
        <source>The title strip shows the whole path of the folder you are in; a long folder name is cut in its middle, and resting the pointer on it shows it whole. This page can stay open beside the dialog: scroll it, and close it with Esc or its close button.</source>
        <translation>La barre de titre affiche le chemin complet du dossier où vous êtes&#xa0;; un nom de dossier trop long est coupé en son milieu et apparaît en entier quand le pointeur s&apos;y arrête. Cette page peut rester ouverte à côté de la boîte de dialogue&#xa0;: faites-la défiler, et fermez-la avec Échap ou son bouton de fermeture.</translation>
    </message>
    <message>
        <source>Keys and buttons</source>
        <translation>Touches et boutons</translation>
    </message>
    <message>
        <source>Key or button</source>
        <translation>Touche ou bouton</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt;, a double-click on a file, or Enter in the file list</source>
        <translation>&lt;b&gt;OK&lt;/b&gt;, un double-clic sur un fichier, ou Entrée dans la liste des fichiers</translation>
    </message>
    <message>
        <source>Open the selected test</source>
        <translation>Ouvrir le test sélectionné</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; or Esc</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; ou Échap</translation>
    </message>
    <message>
        <source>Close the dialog and keep the test you had</source>
        <translation>Fermer la boîte de dialogue et garder le test en cours</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; or F1</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt; ou F1</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Cette page</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the file list, the folder list, the drive box and the &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; and &lt;b&gt;Help&lt;/b&gt; buttons (a dotted frame marks the button)</source>
        <translation>Passer de la liste des fichiers à celle des dossiers, à la liste des lecteurs et aux boutons &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Annuler&lt;/b&gt; et &lt;b&gt;Aide&lt;/b&gt; (un cadre pointillé marque le bouton)</translation>
    </message>
    <message>
        <source>Space or Enter on a button</source>
        <translation>Espace ou Entrée sur un bouton</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>L&apos;actionner</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Flèche haut, flèche bas</translation>
    </message>
    <message>
        <source>Move through a list (the file list previews each test)</source>
        <translation>Parcourir une liste (la liste des fichiers donne l&apos;aperçu de chaque test)</translation>
    </message>
    <message>
        <source>Esc in this page</source>
        <translation>Échap dans cette page</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Fermer l&apos;aide</translation>
    </message>
    <message>
        <source>Drag the dialog by its title strip to move it out of the way.</source>
        <translation>Faites glisser la boîte de dialogue par sa barre de titre pour l&apos;écarter.</translation>
    </message>
</context>
<context>
    <name>saveas.html</name>
    <message>
        <source>Saving a test under a new name</source>
        <translation>Enregistrer un test sous un nouveau nom</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Save As&lt;/b&gt; dialog asks where your test is to be kept and under which name. Pick the folder, type a name and press &lt;b&gt;OK&lt;/b&gt;. The test is written only after that, when you have filled in the final report (title, password twice and notes) and confirmed it; until then nothing on the disk changes.</source>
        <translation>La boîte de dialogue &lt;b&gt;Enregistrer sous&lt;/b&gt; vous demande où ranger votre test et sous quel nom. Choisissez le dossier, tapez un nom et appuyez sur &lt;b&gt;OK&lt;/b&gt;. Le test n&apos;est écrit qu&apos;ensuite, une fois le rapport final (titre, mot de passe deux fois et remarques) rempli et confirmé&#xa0;; jusque-là, rien ne change sur le disque.</translation>
    </message>
    <message>
        <source>Choosing the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>The list on the right shows the folder you are in, the folders above it and the folders inside it. &lt;b&gt;Double-click&lt;/b&gt; a folder, or move to it with the arrow keys and press &lt;b&gt;Enter&lt;/b&gt;, to open it. The drive box below it changes the drive.</source>
        <translation>La liste de droite montre le dossier où vous êtes, les dossiers au-dessus et ceux qu&apos;il contient. Pour ouvrir un dossier, &lt;b&gt;double-cliquez&lt;/b&gt; dessus, ou allez-y avec les touches fléchées et appuyez sur &lt;b&gt;Entrée&lt;/b&gt;. La liste des lecteurs, en dessous, change de lecteur.</translation>
    </message>
    <message>
        <source>The list on the left shows the tests already in that folder. Clicking one puts its name into the name box and shows its title, questions, points and notes.</source>
        <translation>La liste de gauche montre les tests déjà présents dans ce dossier. Un clic sur l&apos;un d&apos;eux place son nom dans la zone du nom et affiche son titre, ses questions, ses points et ses remarques.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>Type the name in the box under the file list; &lt;b&gt;Enter&lt;/b&gt; there is the same as &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Tapez le nom dans la zone sous la liste des fichiers&#xa0;; &lt;b&gt;Entrée&lt;/b&gt; y a le même effet que &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The name gets &lt;code&gt;.tst&lt;/code&gt; added unless it already ends in it (in capitals or not): &lt;i&gt;exam1&lt;/i&gt; is saved as &lt;i&gt;exam1.tst&lt;/i&gt;, &lt;i&gt;exam1.TST&lt;/i&gt; stays as it is.</source>
        <translation>Le nom reçoit &lt;code&gt;.tst&lt;/code&gt; s&apos;il ne se termine pas déjà ainsi (en majuscules ou non)&#xa0;: &lt;i&gt;exam1&lt;/i&gt; est enregistré sous &lt;i&gt;exam1.tst&lt;/i&gt;, &lt;i&gt;exam1.TST&lt;/i&gt; reste tel quel.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters &lt;code&gt;\ / : * ? &quot; &amp;lt; &amp;gt; |&lt;/code&gt;. A name that does is refused with a message, and the name stays selected so that you can type a new one over it. So is a name that starts with a dot (&lt;i&gt;.exam1&lt;/i&gt;): it would make a hidden file, which the Open dialog never lists.</source>
        <translation>Un nom ne peut contenir aucun des caractères &lt;code&gt;\ / : * ? &quot; &amp;lt; &amp;gt; |&lt;/code&gt;. Un nom qui en contient est refusé avec un message et reste sélectionné, pour que vous puissiez en taper un nouveau par-dessus. De même pour un nom qui commence par un point (&lt;i&gt;.exam1&lt;/i&gt;)&#xa0;: il donnerait un fichier caché, que la boîte de dialogue &lt;b&gt;Ouvrir&lt;/b&gt; n&apos;affiche jamais.</translation>
    </message>
    <message>
        <source>If a file of that name is already in the folder, the dialog asks whether to replace it. Answer &lt;b&gt;No&lt;/b&gt; to choose another name. Answering &lt;b&gt;Yes&lt;/b&gt; replaces the old file when the final report is confirmed; if the new file cannot be written, the old one is left as it was.</source>
        <translation>Si un fichier de ce nom se trouve déjà dans le dossier, la boîte de dialogue demande s&apos;il faut le remplacer. Répondez &lt;b&gt;Non&lt;/b&gt; pour choisir un autre nom. Répondre &lt;b&gt;Oui&lt;/b&gt; remplace l&apos;ancien fichier une fois le rapport final confirmé&#xa0;; si le nouveau fichier ne peut pas être écrit, l&apos;ancien reste intact.</translation>
    </message>
    <message>
        <source>The title strip shows the whole path of the folder you are in; a long folder name is cut in its middle, and resting the pointer on it shows it whole. This page can stay open beside the dialog: scroll it, and close it with Esc or its close button.</source>
        <translation>La barre de titre affiche le chemin complet du dossier où vous êtes&#xa0;; un nom de dossier trop long est coupé en son milieu et apparaît en entier quand le pointeur s&apos;y arrête. Cette page peut rester ouverte à côté de la boîte de dialogue&#xa0;: faites-la défiler, et fermez-la avec Échap ou son bouton de fermeture.</translation>
    </message>
    <message>
        <source>Keys and buttons</source>
        <translation>Touches et boutons</translation>
    </message>
    <message>
        <source>Key or button</source>
        <translation>Touche ou bouton</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt;, or Enter in the name box</source>
        <translation>&lt;b&gt;OK&lt;/b&gt;, ou Entrée dans la zone du nom</translation>
    </message>
    <message>
        <source>Go on to the final report with this name</source>
        <translation>Passer au rapport final avec ce nom</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; or Esc</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; ou Échap</translation>
    </message>
    <message>
        <source>Close the dialog; nothing is saved</source>
        <translation>Fermer la boîte de dialogue&#xa0;; rien n&apos;est enregistré</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt; or F1</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt; ou F1</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Cette page</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the file list, the folder list, the name box, the drive box and the &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Cancel&lt;/b&gt; and &lt;b&gt;Help&lt;/b&gt; buttons (a dotted frame marks the button)</source>
        <translation>Passer de la liste des fichiers à celle des dossiers, à la zone du nom, à la liste des lecteurs et aux boutons &lt;b&gt;OK&lt;/b&gt;, &lt;b&gt;Annuler&lt;/b&gt; et &lt;b&gt;Aide&lt;/b&gt; (un cadre pointillé marque le bouton)</translation>
    </message>
    <message>
        <source>Space or Enter on a button</source>
        <translation>Espace ou Entrée sur un bouton</translation>
    </message>
    <message>
        <source>Press it</source>
        <translation>L&apos;actionner</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Flèche haut, flèche bas</translation>
    </message>
    <message>
        <source>Move through a list (the file list previews each test)</source>
        <translation>Parcourir une liste (la liste des fichiers donne l&apos;aperçu de chaque test)</translation>
    </message>
    <message>
        <source>Esc in this page</source>
        <translation>Échap dans cette page</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Fermer l&apos;aide</translation>
    </message>
    <message>
        <source>Drag the dialog by its title strip to move it out of the way.</source>
        <translation>Faites glisser la boîte de dialogue par sa barre de titre pour l&apos;écarter.</translation>
    </message>
</context>
</TS>
