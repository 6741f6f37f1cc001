#pragma once

#include "device/hotplugwatcher.h"

// A hot-plug watcher that the test drives: Q_EMIT watcher.deviceEvent(event).
class FakeHotplugWatcher : public HotplugWatcher
{
public:
    bool isActive() const override { return active; }
    QString lastError() const override { return error; }

    bool active = true;
    QString error;
};
