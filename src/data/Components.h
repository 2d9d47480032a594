#pragma once

/// Lets content name the managers and the testing controllers.
void RegisterDataComponents();
