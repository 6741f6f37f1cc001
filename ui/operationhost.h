#pragma once

class OutputThread;
class QString;

// What an operator's operation of the Reports tab needs from the window that owns the
// device link and the service: the claim on the device, the link, the worker that runs
// the one command of the request mailbox, and the result line of the window's strip.
class OperationHost
{
public:
    virtual ~OperationHost() = default;

    // Claims the device: the worker pauses once it has finished the file it may be
    // running. False while another operation holds it.
    virtual bool beginOperation() = 0;
    // Gives the device back and restores the worker's pause state.
    virtual void endOperation() = 0;
    virtual bool operationBusy() const = 0;
    virtual bool openDeviceLink() = 0;
    virtual void closeDeviceLink() = 0;
    virtual OutputThread& worker() = 0;
    // The result line of the window's strip.
    virtual void showResultText(const QString& text) = 0;
    // The device answered: an earlier trouble no longer holds.
    virtual void deviceAnswered() = 0;
    // The operation waited for paper on the way.
    virtual bool paperWaitedInOperation() const = 0;
    // Blocks for `ms` milliseconds without processing events.
    virtual void sleepMs(int ms) = 0;
};
