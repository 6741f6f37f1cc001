#include "resources/resources.h"

#include <QFile>

bool resourcesPresent()
{
    return QFile::exists(QStringLiteral(":/images/register-32.png"));
}
