"""Which model each cook and carrier wears, by their place in the crew, and the visitors' models."""

COOKS = {"CooksPrefabs": ["Cook_1", "Cook_2"] * 3}
CARRIERS = {"CarriersPrefabs": ["Carrier_1", "Carrier_2"] * 3}
VISITORS = {"VisitorsPrefabs": ["Visitor_1", "Visitor_2"]}
