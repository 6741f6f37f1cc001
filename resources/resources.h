#pragma once

// The images and translations are compiled into tillor_resources and register
// themselves when the program loads. True when they are there (a build that lost them
// would show an empty tray icon; the entry says so).
bool resourcesPresent();
