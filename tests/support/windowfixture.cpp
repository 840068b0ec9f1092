/*
 * Ties the window's life to the scripted desktop services.
 */
#include "windowfixture.h"

WindowFixture::WindowFixture()
    : m_services(&ScriptedDesktopServices::install())
{
}

TFormMain &WindowFixture::make()
{
    // Without this the new window would be built while the old one still lived.
    close();
    m_window = std::make_unique<TFormMain>(m_dir.path());
    return *m_window;
}

TFormMain &WindowFixture::open()
{
    make().show();
    return *m_window;
}
