#include "core/data/Log.h"

Q_LOGGING_CATEGORY(lcNidoteca, "nidoteca")
