#pragma once

// Root, and root inside a user namespace as ./dev.sh test runs the tests, may read and write
// where a file's permissions say no. From this call on, the calling thread gives up that power
// for good, so that a test of a read-only file or folder sees what any other user would.
void actAsAnyUser();
