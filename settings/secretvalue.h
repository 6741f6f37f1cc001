#pragma once

#include <QString>

// The stored forms of a secret setting (the operator password) in the settings file.
// Where the desktop's secret store answers (secretstore.h, through QtKeychain), the
// password is kept there and the file holds only a reference to it; a reference read
// where no store answers gives the factory password. Where none answers (a headless
// machine, a session without a secret service), the file holds the protected form, which
// is an obfuscation and not encryption: it keeps the password from being read at a
// glance, but anyone who can read the file can recover it. The file's owner-only mode is
// what keeps other users out. A plain value written by an older version is still read as
// it is.
namespace SecretValue {

// The protected (obfuscated) form written to the store.
QString protect(const QString& secret);

// The secret itself from a stored value, protected or plain (not a reference).
QString reveal(const QString& stored);

// Whether a stored value is in the protected form.
bool isProtected(const QString& stored);

// The stored value that says the secret is kept in the desktop's secret store.
QString secretStoreReference();
bool refersToSecretStore(const QString& stored);

} // namespace SecretValue
