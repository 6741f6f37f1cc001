#include "ui/dpiscaler.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

// n * numerator / denominator, rounded half away from zero.
int mulDiv(int n, int numerator, int denominator)
{
    const long long product = static_cast<long long>(n) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

} // namespace

void DpiScaler::readScreen()
{
    if (m_read)
        return;
    m_read = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int x = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
        const int y = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
        if (x > 0)
            m_dpiX = x;
        if (y > 0)
            m_dpiY = y;
    }
}

int DpiScaler::scaleX(int n)
{
    readScreen();
    return mulDiv(n, m_dpiX, 96);
}

int DpiScaler::scaleY(int n)
{
    readScreen();
    return mulDiv(n, m_dpiY, 96);
}
