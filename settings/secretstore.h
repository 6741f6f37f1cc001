#pragma once

#include <QString>
#include <optional>

// The desktop's secret store (the Secret Service or KWallet of the session, the
// credential store on Windows), through QtKeychain. A headless machine or a session
// without such a service has none: every call then fails at once and the caller keeps
// its own fallback. Each call waits for the store's answer, at most TimeoutMs (an
// unlock prompt may stand in between), in a thread of its own, so that the caller's
// event loop is never entered again from inside it.
namespace SecretStore {

constexpr int TimeoutMs = 20000;

// Keeps `secret` under `account`; false when no store answered or it refused.
bool write(const QString& account, const QString& secret);

// The secret kept under `account`; nothing when no store answered or it has none.
std::optional<QString> read(const QString& account);

} // namespace SecretStore
