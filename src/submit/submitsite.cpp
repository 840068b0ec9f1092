#include "app/mainwindow.h"

void TFormMain::SubmitSite()
{
}
