#pragma once
// The scene builders of the driver-licence subsystem, one per scene, called by
// registerLicenceScenes.

namespace licence::scenes {

// My licences (the hub's "WDJZ_Controller") with its segues to a record and to the binding.
void registerMyLicencesScene();
// The binding of a further licence.
void registerAddDriverLicenceScene();
// The licence record, a static table, with its segue to the violation list.
void registerLicenceRecordScene();

} // namespace licence::scenes
