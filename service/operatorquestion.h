#pragma once

// The question the output thread hands to its owner when a fiscal receipt is found
// open (the code of operatorQuestionAsked), and the owner's choices (the value of
// answerOperatorQuestion).
// The window's dialog, the headless host and tillorctl answer with these.
namespace OperatorQuestion {
enum Question : int {
    OpenFiscalReceipt = 1, // the stop code of operatorQuestionAsked
};

enum Choice : int {
    VoidReceipt = 1, // "Void receipt": void it with command 130
    Cancel = 3,      // "Cancel": the command ends with 201
    Stopped = 10,    // a stop was requested while waiting
};
} // namespace OperatorQuestion
