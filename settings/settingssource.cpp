#include "settings/settingssource.h"

#include <QMutexLocker>

SettingsSource::SettingsSource(const AppSettings& initial)
    : m_current(std::make_shared<const AppSettings>(initial))
{
}

SettingsSource::Snapshot SettingsSource::snapshot() const
{
    const QMutexLocker lock(&m_mutex);
    return m_current;
}

void SettingsSource::publish(const AppSettings& settings)
{
    // Made before the lock: readers wait only for the pointer's exchange.
    Snapshot next = std::make_shared<const AppSettings>(settings);
    const QMutexLocker lock(&m_mutex);
    m_current.swap(next);
}

SettingsSource& SettingsSource::instance()
{
    static SettingsSource source;
    return source;
}
