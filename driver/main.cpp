// Process entry: the real operating-system services, the run's text state,
// and the run itself. Every end of the process goes through the run end.

#include "driver/run_driver.h"
#include "textio/active_run.h"
#include "textio/posix_services.h"

int main(int argc, char** argv) {
    textio::PosixServices services(argc, argv);
    // Static: the unit table with its buffers is some 25 KB, and lives for the run.
    static textio::RunState run(services);
    const textio::ActiveRun active(run);
    driver::RunDriver(run);
}
