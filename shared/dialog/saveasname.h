#pragma once

#include <QString>

// The checks and the completion of a name typed into the test file dialog's Save As mode, and
// the texts of the messages about it. The name is taken exactly as typed.
namespace SaveAsName {

// The nine characters no file name may hold, in the order the message lists them.
constexpr const char ForbiddenCharacters[] = "\\/:*?\"<>|";

bool containsForbiddenCharacter(const QString &name);
// A name starting with "." would make a hidden file, which Open never lists.
bool makesHiddenFile(const QString &name);

// The name with ".tst" appended unless it already ends in ".tst" in any letter case.
QString completed(const QString &name);

QString emptyNameMessage();
// Two lines, broken by a carriage return alone: the explanation, then the characters.
QString forbiddenCharactersMessage();
// Two lines, broken by a carriage return alone: which file exists, then the question.
QString replaceQuestion(const QString &completedName);

} // namespace SaveAsName
