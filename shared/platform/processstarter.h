#pragma once

#include "programpaths.h"

// Starting another program without waiting for it.
class ProcessStarter
{
public:
    enum class WindowStyle { NormalWithFocus, Hidden, MinimisedWithFocus };

    virtual ~ProcessStarter() = default;
    // False when the program could not be started.
    virtual bool start(const ProgramPaths::Command &command, WindowStyle style) = 0;
};

// Starts the program directly, never through a shell.
class SystemProcessStarter : public ProcessStarter
{
public:
    bool start(const ProgramPaths::Command &command, WindowStyle style) override;
};
