#pragma once

// The images and translations are compiled into tillor_resources and register
// themselves when the program loads. True when they are there (a build that lost them
// shows no tray icon, so the entry checks this first).
bool resourcesPresent();
