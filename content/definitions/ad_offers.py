TABLE = {"SoftAdOffer": {"IncomeTimeMinutes": 3}}
