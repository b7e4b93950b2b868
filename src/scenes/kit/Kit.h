#pragma once

/// What screens are made from. They have no colours, sizes or behaviour of their own.

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Pages.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Showcase.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"
