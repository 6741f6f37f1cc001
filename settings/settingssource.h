#pragma once

#include "settings/appsettings.h"

#include <QMutex>
#include <memory>

// The settings the service works with, as whole values. A change is published as a new
// record; a reader takes the one in force as an immutable snapshot, which stays as it
// was however often a new one is published, so that a run started with it never meets
// a half-changed record. Any thread may take snapshots and publish.
class SettingsSource
{
public:
    using Snapshot = std::shared_ptr<const AppSettings>;

    explicit SettingsSource(const AppSettings& initial = AppSettings());

    Snapshot snapshot() const;
    void publish(const AppSettings& settings);

    // The service's settings in this process: published by the desktop's window when it
    // applies its settings, read by the output thread, HTTP and the hot-plug handler.
    static SettingsSource& instance();

private:
    mutable QMutex m_mutex;
    Snapshot m_current;
};
