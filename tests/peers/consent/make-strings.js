// Writes tests/Game/Ads/consent-strings.json: consent strings made by the public encoder, each with the purposes and
// vendors that it gives consent to. Run it with `npm install && npm run make` in this folder, and commit the result.
import {writeFileSync} from 'node:fs';

import {GVL, TCModel, TCString} from '@iabtcf/core';

// A vendor list of our own, just large enough for the cases below. The encoder leaves out any vendor that it lacks.
const listed = [1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 260, 261, 262, 263, 333, 377, 610, 986, 987, 1200];
const vendor = id => ({
  id, name: `Vendor ${id}`, purposes: [1, 2, 3, 4, 7, 10], legIntPurposes: [], flexiblePurposes: [], specialPurposes: [],
  features: [], specialFeatures: [], policyUrl: 'https://vendor.invalid/',
});
const purposes = Object.fromEntries(
    Array.from({length: 11}, (_, i) => [i + 1, {id: i + 1, name: `Purpose ${i + 1}`, description: ''}]));
const gvl = new GVL({
  gvlSpecificationVersion: 2, vendorListVersion: 150, tcfPolicyVersion: 4, lastUpdated: '2024-01-01T00:00:00Z',
  purposes, specialPurposes: {}, features: {}, specialFeatures: {}, stacks: {},
  vendors: Object.fromEntries(listed.map(id => [id, vendor(id)])),
});

const cases = [
  {purposes: [1, 4], vendors: [2, 3, 5, 8, 13, 21]},
  {purposes: [1, 2, 3, 4, 7, 10], vendors: [260, 261, 262, 263, 333, 986]},
  {purposes: [1, 3], vendors: [333]},
  {purposes: [1, 4], vendors: listed},
  {purposes: [4], vendors: [1, 986, 987, 1200]},
  {purposes: [], vendors: []},
];

const strings = cases.map(({purposes: granted, vendors}) => {
  const model = new TCModel(gvl);
  Object.assign(model, {cmpId: 10, cmpVersion: 2, consentLanguage: 'EN', publisherCountryCode: 'SE'});
  model.created = model.lastUpdated = new Date('2024-01-01T00:00:00Z');
  model.purposeConsents.set(granted);
  model.vendorConsents.set(vendors);
  const text = TCString.encode(model);
  const decoded = TCString.decode(text);  // what the encoder itself reads back
  return {
    text,
    purposes: [...decoded.purposeConsents.values()].sort((a, b) => a - b),
    vendors: [...decoded.vendorConsents.values()].sort((a, b) => a - b),
  };
});

const target = new URL('../../Game/Ads/consent-strings.json', import.meta.url);
writeFileSync(target, `[\n${strings.map(entry => `  ${JSON.stringify(entry)}`).join(',\n')}\n]\n`);
