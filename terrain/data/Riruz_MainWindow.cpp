#include "Riruz_MainWindow.h"

ITRMainWindow* MainForm = nullptr;
