#pragma once

#include "quiz.h"

#include <QByteArray>

// QTI 2.1: one assessmentItem per question, holding a choiceInteraction whose
// responseDeclaration maps every choice to its points, and an assessmentTest listing the
// items, together with imsmanifest.xml in a zip content package.
namespace Qti {

// A single assessmentItem document.
bool recognisesItem(const QByteArray &bytes);

// A content package (zip) or a single item. Choice interactions become questions with each
// choice's mapped points; items with other interactions are left out and named.
Interchange::ReadResult read(const QByteArray &bytes);

// The content package: imsmanifest.xml, test.xml and items/item1.xml ... in that order, an item
// for every question with an answer (item N for question N; the others are left out and named
// in *report). Empty with *error set when the archive cannot be made. *written, when given, is
// the number of items written.
QByteArray writePackage(const Interchange::Quiz &quiz, QStringList *report, QString *error,
                        int *written = nullptr);

// The XML documents of the package, which the package writes unchanged; the test and the
// manifest leave out the questions without an answer, as the package does.
QByteArray writeItem(const Interchange::Question &question, int number);
QByteArray writeTest(const Interchange::Quiz &quiz);
QByteArray writeManifest(const Interchange::Quiz &quiz);

// The package's file name of item number (1-based).
QString itemPath(int number);

} // namespace Qti
