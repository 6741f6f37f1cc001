#pragma once

#include "device/traymessage.h"

class DeviceLink;

// What the output thread needs from the object that owns it: the main window or the
// headless host (and test hosts; tillorctl's host serves a device session alone). The
// host owns the device link; the thread and its session use it only through this
// interface.
//
// Threads: every function here may be called from the worker thread. The port work of
// openDeviceLink/closeDeviceLink runs on the calling thread; whatever a host does to GUI
// objects (tray icon, balloons, labels) it must queue to its own thread.
//
// One-way notifications are signals of OutputThread, which a host connects with
// automatic connections (queued when the worker emits them):
//   changeTrayIcon(int state)   a TrayState (device/traymessage.h); the heartbeat asks
//                               for Idle about every two seconds
//   operatorQuestionAsked(int code)
//                               an OperatorQuestion (service/operatorquestion.h): a
//                               fiscal receipt is open. The host answers with
//                               OutputThread::answerOperatorQuestion(choice), a Choice
//   identityChanged(serialNumber, fmNumber, vatNumber)
//                               identity values after an identification (bytes, shown
//                               as they came from the device)
//   answerFileMessage(QString)  the text for label_RepResult when an answer file or its
//                               folder cannot be created
class ServiceHost : public MessageSink
{
public:
    ~ServiceHost() override = default;

    // The link the host owns. The worker uses it during a run and while it serves the
    // request mailbox; the host itself only while the worker is paused and idle
    // (OutputThread::isPausedAndIdle).
    virtual DeviceLink& deviceLink() = 0;

    // True when the link is open or could be opened. On success the host asks for tray
    // state 2; a failure it reports itself (tray message while the service runs).
    virtual bool openDeviceLink() = 0;
    // Closes the link when it is open, then asks for tray state 1.
    virtual void closeDeviceLink() = 0;

    // showTrayMessage(text, icon, seconds) comes from MessageSink.
    // True when every tray message also goes to the log (the service then writes no
    // second log line for it).
    virtual bool logsTrayMessages() const { return false; }

    // With WaitAppCall set: takes the call flag of the single-instance block (true once
    // after each further launch); false when there is no single-instance block.
    virtual bool takeCall() = 0;
};
