// Must not compile: logic libraries do not link Qt Widgets.
#include <QWidget>
