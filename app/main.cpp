#include "desktop_start.h"

int main(int argc, char *argv[])
{
    return eh::runDesktopProgram(argc, argv, QStringLiteral(EH_APP_ID));
}
