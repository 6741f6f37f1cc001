#pragma once

#include <QString>

// The stored form of a secret setting (the operator password). Without a reachable
// secret service the value is kept in the settings file in a form that is not readable
// at a glance; a plain value written by an older version is still read as it is.
namespace SecretValue {

// The form written to the store.
QString protect(const QString& secret);

// The secret itself from a stored value, protected or plain.
QString reveal(const QString& stored);

// Whether a stored value is in the protected form.
bool isProtected(const QString& stored);

} // namespace SecretValue
