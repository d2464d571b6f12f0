#pragma once

// The words that refuse a set-up, in the window's own language and marked for translation: SET
// shows them in its box, and the window started on a position refused shows them too.

#include "set_up.h"

namespace misere {

// NotANumber's words hold "%1" where the text read goes.
const char* RefusalWords(SetUpRefusal refusal);

}  // namespace misere
