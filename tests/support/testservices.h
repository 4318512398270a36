#pragma once

// The stand-ins for the services the windows are handed: message boxes that answer as told,
// a process starter and a help service that only record.

#include "recordinghelp.h"
#include "recordingprocessstarter.h"
#include "scriptedmessageboxes.h"
