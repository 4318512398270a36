#pragma once

class MessageBoxService;
class ProcessStarter;
class HelpService;

// The services a window is handed: message boxes, starting programs, help.
struct Services
{
    MessageBoxService *messages = nullptr;
    ProcessStarter *processes = nullptr;
    HelpService *help = nullptr;
};
