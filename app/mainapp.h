#pragma once

#include "app/singleinstance.h"

#include <QApplication>

// The desktop program's application object; it owns the single-instance guard.
class MainApp : public QApplication
{
    Q_OBJECT
public:
    MainApp(int& argc, char** argv, const QString& instanceArg);
    ~MainApp() override;

    bool isAlreadyRunning() { return m_guard.isAlreadyRunning(); }
    bool takeCall() { return m_guard.takeCall(); }
    SingleInstance& guard() { return m_guard; }

private:
    SingleInstance m_guard;
};
