#include "app/mainapp.h"

MainApp::MainApp(int& argc, char** argv, const QString& instanceArg)
    : QApplication(argc, argv), m_guard(instanceArg)
{
}

MainApp::~MainApp() = default;
