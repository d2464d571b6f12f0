#pragma once

// On Unix, makes SIGTERM, SIGINT and SIGHUP close the program the way closing its window does: the
// event loop ends and the program exits normally, instead of being killed mid-way. Needs Qt's
// application object; call once.
void QuitOnTerminationSignals();
