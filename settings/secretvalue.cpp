#include "settings/secretvalue.h"

#include <QByteArray>

namespace {

// Marks the protected form; a plain password is digits and never starts with it.
const QString protectedPrefix = QStringLiteral("tlr1:");
const QString storeReference = QStringLiteral("tlr-store:");

// Whitening with a fixed pad keeps the stored form unreadable at a glance and nothing
// more: it is no secret, and the file's owner-only mode is what keeps other users out.
QByteArray whiten(QByteArray bytes)
{
    static constexpr unsigned char pad[] = {0x5a, 0xc3, 0x17, 0x9e, 0x61, 0xb4, 0x2d, 0xf0,
                                            0x88, 0x3b, 0xe6, 0x4f, 0x12, 0xa9, 0x75, 0xcd};
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes.at(i) ^ pad[i % sizeof pad] ^ char(i * 31));
    return bytes;
}

} // namespace

namespace SecretValue {

QString protect(const QString& secret)
{
    return protectedPrefix +
           QString::fromLatin1(whiten(secret.toUtf8()).toBase64(QByteArray::Base64UrlEncoding));
}

bool isProtected(const QString& stored)
{
    return stored.startsWith(protectedPrefix);
}

QString secretStoreReference()
{
    return storeReference;
}

bool refersToSecretStore(const QString& stored)
{
    return stored == storeReference;
}

QString reveal(const QString& stored)
{
    if (!isProtected(stored))
        return stored;
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.mid(protectedPrefix.size()).toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QString::fromUtf8(whiten(*decoded));
}

} // namespace SecretValue
