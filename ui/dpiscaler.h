#pragma once

// Scales design sizes (made at 96 dots per inch) to the screen's logical resolution.
// The resolution is read from the primary screen on first use.
class DpiScaler
{
public:
    int scaleX(int n);
    int scaleY(int n);

private:
    void readScreen();

    int m_dpiX = 96;
    int m_dpiY = 96;
    bool m_read = false;
};
