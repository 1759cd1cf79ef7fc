#pragma once
// Loads the suite's graphic gallery for a form test, and drops it again.
void UseSuiteGallery();
void DropGallery();
