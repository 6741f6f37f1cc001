#pragma once

#include <QtGlobal>

// Outcome of a device exchange, a command line or a whole run. 0 is success; the
// failure kinds travel unchanged up to where they are shown (answer file, dialogs).
namespace Result {
enum Code : quint16 {
    Ok = 0,
    CommError = 200,        // no byte from the device for more than 5 s
    UserBreak = 201,        // cancel, abort event, stop request, operator's Cancel
    ParseError = 202,       // malformed frame, or too few fields in an answer
    ChecksumError = 203,    // answer BCC differs
    OperationFailed = 204,  // device reports an error
    NotPassed = 205,        // "P" missing, paper out unhandled, command not executed
    InputError = 206,       // reserved
    InvalidMode = 207,      // device reports a forbidden command
    NoDepartment = 208,     // reserved
    ErrorSha1 = 209,        // journal digest could not be made
    NotResponding = 210,    // reserved
    FileIoError = 211,      // reserved
    JournalFileError = 212, // journal or digest file cannot be created
    MaxSendCount = 213,     // reserved
    DeviceBusy = 214,       // SYN beyond the busy limit
    PortRemoved = 215,      // the port's device was unplugged
    Reserved216 = 216,
    WrongCommand = 217,         // answer carries another CMD
    WrongSequence = 218,        // answer carries another SEQ
    StatusBytesError = 219,     // status bytes missing or without bit 7
    UnknownCommand = 220,       // command-file key names no command
    SyntaxError = 221,          // line syntax error or missing field
    CommandFileOpenError = 222, // command file cannot be opened
    ValueOutOfRange = 223,      // command-file value outside its range
    ReceiptOpenFailed = 224,    // automatic opening of a fiscal receipt failed
    UnknownDevice = 225,        // identity answer has too few fields
    Reserved226 = 226,
    PortOpenFailed = 227,   // the device link could not be opened
    PaperOut = 228,         // paper out or running out, for a paper-checking command
    ApplicationError = 229, // no command records to work on
    FailedToOpenBon = 230,  // no receipt open after an item command
    JournalPaperOut = 231,  // device error while journal paper is out
    NotResponding232 = 232, // reserved
    InvalidCommand = 233,   // device reports an invalid command
    ReceiptUnknown = 234,   // an interrupted receipt the device cannot tell registered or not
};
} // namespace Result
