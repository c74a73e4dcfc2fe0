#pragma once

class QPrinter;

// The printer the program prints on. The printer dialog of the main window
// ("اعداد الطابعة") changes it; every printout takes its settings from here.
QPrinter& programPrinter();
