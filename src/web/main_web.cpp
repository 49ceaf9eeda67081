// The game in a browser page, and nothing else: the page's address steers nothing, so no link
// can start a script or touch the save. (The driver's page, for tests, is src/web/driver/.)
#include "web/page.h"

int main() {
    if (const int status = gv::startPage(); status != 0) return status;
    return gv::playGame(gv::thePage());
}
