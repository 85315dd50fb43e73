#pragma once
// Qt's raster engine and its image scaling split a large fill over the global thread pool and wait
// until every part is done. A part handed to a thread that could not start (the address space is
// short: a thread's stack alone takes megabytes) is never done, and the paint waits for ever. So the
// pool's threads are started while the memory is there and kept: later paints hand their parts
// only to threads that run, and a part waits at most for a busy thread to come free.

namespace memory {

// Starts every thread of the global pool and keeps them, once per process; later calls return at
// once. Threads that cannot start now are left out: the pool then works with those that did, and
// never makes others. When none could start, a later call tries again. False while no thread of
// the pool runs: a large fill would then wait for ever. Called on the GUI thread, as paints are.
bool KeepPaintThreads();

} // namespace memory
