/*
 * Routes handlers through the global application object, or calls them directly.
 */
#include "vcl/Handlers.h"

#include "vcl/TApplication.h"

void RunHandler(const std::function<void()>& handler) {
    if (Application)
        Application->Handle(handler);
    else
        handler();
}
