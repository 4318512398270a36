#pragma once

#include "composerdocument.h"
#include "printsheet.h"

// The test being written, as a save would write it now, laid out for paper: the final
// report's title and notes and every question, the one on display as its boxes hold it.
// Nothing of the document changes, and no password goes with it.
Print::Sheet PrintableSheet(const ComposerDocument &document, Print::SheetKind kind);
