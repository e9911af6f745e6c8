#pragma once

using Id = int;
